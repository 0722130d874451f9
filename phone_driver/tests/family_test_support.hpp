#pragma once

// Support of the phone-family tests: every mobile type a caller can set, and the check that a
// family operation does for each type exactly what a direct call of the model operation that
// serves it does (same status, outputs, trace lines and calls reaching the phone), or refuses
// the type without calling anything.

#include "kestrun_call_log.hpp"
#include "mobile_type_fixture.hpp"
#include "family/phone_models.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace halvar::test {

using namespace ::halvar::model;

// The types a table test goes over: a negative value, every named value, the unset value.
inline std::vector<int32_t> everyMobileType() {
    std::vector<int32_t> types{-1};
    for (int32_t type = 0; type <= 45; ++type) types.push_back(type);
    types.push_back(MOBILE_TYPE_NOT_SET);
    return types;
}

// What a call gave: its status and the outputs it left in the caller's buffers (buffers start
// at kUntouched, so an output the call did not write reads kUntouched).
struct Outcome {
    int32_t status = 0;
    std::vector<int64_t> outputs{};
    bool operator==(const Outcome&) const = default;
};
inline constexpr uint8_t kUntouched = 0xA5;
inline constexpr uint16_t kUntouchedWord = 0xA5A5;

// What a family operation gives for a type it does not serve: the library error, no output.
inline const Outcome kRefused{MOB_ERR_LIBRARY, {}};

// The caller names that the family modules pass to the model operations.
inline constexpr char kY73[] = "mob_fctsZavY73";
inline constexpr char kY84[] = "mob_fctsZavY84";

using Call = std::function<Outcome()>;

// The types of one row and the call of the model operation that serves them, with the
// arguments that must reach it; an empty call for a row that answers without one.
struct Route {
    TypeSet types;
    Call direct;
};

class FamilyFixture : public MobileTypeFixture {
protected:
    struct Observed {
        Outcome outcome;
        Lines lines;
        std::vector<std::string> calls;
    };

    static Observed observe(const Call& call) {
        KestrunSim_ClearCallLog();
        Observed seen;
        seen.lines = captureDriverLines([&] { seen.outcome = call(); });
        seen.calls = kestrun::loggedCalls();
        return seen;
    }

    // Runs family for every mobile type on a session at trace level 1 (model operations trace,
    // the dispatch lines do not) and compares it with what the type's route does directly.
    // A set type that no route lists gives unlisted (untouched outputs and MOB_ERR_LIBRARY for
    // the frame's refusal) without any call; an unset type gives unset.
    static void expectDispatch(const Call& family, const std::vector<Route>& routes, const Outcome& unlisted,
                               const Outcome& unset) {
        compareDispatch(family, routes, Call{}, unlisted, unset);
    }

    // The same for an operation that serves every set type that no route lists through
    // byDefault.
    static void expectDispatchWithDefault(const Call& family, const std::vector<Route>& routes,
                                          const Call& byDefault, const Outcome& unset) {
        compareDispatch(family, routes, byDefault, Outcome{}, unset);
    }

    // For an operation that asks no type: every type, set or not, does what direct does.
    static void expectTheSameForEveryType(const Call& family, const Call& direct) {
        for (const int32_t type : everyMobileType()) {
            presetMobileType(type);
            const Observed got = observe(family);
            const Observed want = observe(direct);
            EXPECT_EQ(got.outcome, want.outcome) << "mobile type " << type;
            EXPECT_EQ(got.lines, want.lines) << "mobile type " << type;
            EXPECT_EQ(got.calls, want.calls) << "mobile type " << type;
        }
    }

private:
    static void compareDispatch(const Call& family, const std::vector<Route>& routes, const Call& byDefault,
                                const Outcome& unlisted, const Outcome& unset) {
        for (const int32_t type : everyMobileType()) {
            presetMobileType(type);
            const Route* route = nullptr;
            for (const Route& r : routes)
                if (r.types.contains(type)) route = &r;
            const Observed got = observe(family);
            Observed want;
            if (route != nullptr && route->direct) {
                want = observe(route->direct);
            } else if (route == nullptr && byDefault && type != MOBILE_TYPE_NOT_SET) {
                want = observe(byDefault);
            } else {
                want.outcome = type == MOBILE_TYPE_NOT_SET ? unset : route != nullptr ? Outcome{0, unset.outputs} : unlisted;
            }
            EXPECT_EQ(got.outcome, want.outcome) << "mobile type " << type;
            EXPECT_EQ(got.lines, want.lines) << "mobile type " << type;
            EXPECT_EQ(got.calls, want.calls) << "mobile type " << type;
        }
    }
};

inline void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "status " << std::hex << o.status << std::dec << ", outputs {";
    for (const int64_t v : o.outputs) *out << ' ' << v;
    *out << " }";
}

}  // namespace halvar::test

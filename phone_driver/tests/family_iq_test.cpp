// IQ offset family operations: the dispatch of every mobile type, the single-pair models (the
// PCN pair written, the GSM pair mirrored into the PCN outputs on reading), the PCS pair of
// four Y96 models written as 0, and the texts of their own.

#include "family_test_support.hpp"
#include "halvar_family_agc_iq.h"

#include <array>
#include <functional>
#include <string>

namespace halvar::test {
namespace {

constexpr int16_t kUntouchedOffset = 0x5A5A;

// The caller's outputs: offsets GSM I, GSM Q, PCN I, PCN Q, PCS I, PCS Q, then the amplitudes.
struct IqOutputs {
    std::array<int16_t, 6> offsets{kUntouchedOffset, kUntouchedOffset, kUntouchedOffset,
                                   kUntouchedOffset, kUntouchedOffset, kUntouchedOffset};
    std::array<uint8_t, 2> amplitudes{kUntouched, kUntouched};

    // What a Y73 operation hands back (no PCS pair), or a Y96 one.
    std::vector<int64_t> y73() const {
        return {offsets[0], offsets[1], offsets[2], offsets[3], amplitudes[0], amplitudes[1]};
    }
    std::vector<int64_t> y96() const {
        std::vector<int64_t> all(offsets.begin(), offsets.end());
        all.insert(all.end(), amplitudes.begin(), amplitudes.end());
        return all;
    }
};

class FamilyIq : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        s = openLinkedSession(1);
    }
    int32_t s = 0;

    Call y73Read(const char* file) const {
        const int32_t session = s;
        return [=] {
            IqOutputs o;
            const int32_t status = _Mob_ZavReadIQOffsetAmplFromZinlet(session, &o.offsets[0], &o.offsets[1],
                                                                      &o.offsets[2], &o.offsets[3],
                                                                      &o.amplitudes[0], &o.amplitudes[1], file, 7);
            return Outcome{status, o.y73()};
        };
    }
    Call y96Read() const {
        const int32_t session = s;
        return [=] {
            IqOutputs o;
            const int32_t status = _Mob_ZavY96_ReadIQOffsetAmplFromZinlet(
                session, &o.offsets[0], &o.offsets[1], &o.offsets[2], &o.offsets[3], &o.offsets[4], &o.offsets[5],
                &o.amplitudes[0], &o.amplitudes[1], "main", 7);
            return Outcome{status, o.y96()};
        };
    }
};

TEST_F(FamilyIq, Y73WriteHandsTheSinglePairModelsThePcnPair) {
    const Call twoPairs = [&] { return Outcome{_Mob_WWriteIQOffsetAmplToZinlet(s, 10, -20, 30, -40, 5, 6, kY73, 3), {}}; };
    const Call onePair = [&] { return Outcome{_Mob_WWriteH73NIQOffsetAmplToZinlet(s, 30, -40, 5, 6, kY73, 3), {}}; };
    expectDispatch([&] { return Outcome{_Mob_ZavWriteIQOffsetAmplToZinlet(s, 10, -20, 30, -40, 5, 6, "main", 7), {}}; },
                   {{kQ73Models, twoPairs}, {kH73NModels, onePair}}, kRefused, kRefused);
}

TEST_F(FamilyIq, Y73ReadMirrorsTheSinglePairIntoThePcnOutputs) {
    const IqOutputs untouched;
    const Call twoPairs = [&] {
        IqOutputs o;
        const int32_t status = _Mob_WReadIQOffsetAmplFromZinlet(s, &o.offsets[0], &o.offsets[1], &o.offsets[2],
                                                                &o.offsets[3], &o.amplitudes[0], &o.amplitudes[1],
                                                                kY73, 3);
        return Outcome{status, o.y73()};
    };
    // The phone's H73N pair (-6, 4) with amplitudes 125 and 131, as GSM and PCN alike.
    const Call onePair = [&] {
        IqOutputs o;
        const int32_t status = _Mob_WReadH73NIQOffsetAmplFromZinlet(s, &o.offsets[0], &o.offsets[1],
                                                                    &o.amplitudes[0], &o.amplitudes[1], kY73, 3);
        EXPECT_EQ(o.y73(), (std::vector<int64_t>{-6, 4, kUntouchedOffset, kUntouchedOffset, 125, 131}));
        return Outcome{status, {-6, 4, -6, 4, 125, 131}};
    };
    expectDispatch(y73Read("main"), {{kQ73Models, twoPairs}, {kH73NModels, onePair}},
                   Outcome{MOB_ERR_LIBRARY, untouched.y73()}, Outcome{MOB_ERR_LIBRARY, untouched.y73()});
}

TEST_F(FamilyIq, Y73SinglePairReadsBackWhatTheWriteStored) {
    presetMobileType(H73N);
    captureLines([&] { EXPECT_EQ(_Mob_ZavWriteIQOffsetAmplToZinlet(s, 10, -20, 30, -40, 5, 6, "main", 7), 0); });
    EXPECT_EQ(observe(y73Read("main")).outcome, (Outcome{0, {30, -40, 30, -40, 5, 6}}));
}

// The mirror runs whatever the read gave: after a failure the PCN outputs take what the GSM
// outputs then hold, and a null output is skipped, on either side.
TEST_F(FamilyIq, Y73MirrorAfterAFailedReadAndWithNullOutputs) {
    const int32_t closed = openSession(1, 2);
    presetMobileType(T75);
    IqOutputs o;
    o.offsets[0] = 77;
    o.offsets[1] = -78;
    captureLines([&] {
        EXPECT_EQ(_Mob_ZavReadIQOffsetAmplFromZinlet(closed, &o.offsets[0], &o.offsets[1], &o.offsets[2],
                                                     &o.offsets[3], &o.amplitudes[0], &o.amplitudes[1], "main", 7),
                  MOB_ERR_LIBRARY);
    });
    EXPECT_EQ(o.y73(), (std::vector<int64_t>{77, -78, 77, -78, kUntouched, kUntouched}));

    IqOutputs nulls;
    captureLines([&] {
        // No GSM I output: the model read is refused and PCN I keeps its value.
        EXPECT_EQ(_Mob_ZavReadIQOffsetAmplFromZinlet(s, nullptr, &nulls.offsets[1], &nulls.offsets[2],
                                                     &nulls.offsets[3], &nulls.amplitudes[0], &nulls.amplitudes[1],
                                                     "main", 7),
                  MOB_ERR_LIBRARY);
        // No PCN outputs: the read succeeds and nothing is mirrored.
        EXPECT_EQ(_Mob_ZavReadIQOffsetAmplFromZinlet(s, &nulls.offsets[0], &nulls.offsets[1], nullptr, nullptr,
                                                     &nulls.amplitudes[0], &nulls.amplitudes[1], "main", 7),
                  0);
    });
    EXPECT_EQ(nulls.y73(), (std::vector<int64_t>{-6, 4, kUntouchedOffset, kUntouchedOffset, 125, 131}));
    EXPECT_EQ(KestrunSim_CallCount("WReadH73NIQOffsetAmplFromZinlet"), 1);
}

TEST_F(FamilyIq, Y96WritePassesZeroForPcsOnFourTypes) {
    const auto write = [&](int16_t pcsI, int16_t pcsQ) {
        return [=, this] {
            return Outcome{_Mob_WWriteB96IQOffsetAmplToZinlet(s, -1, 2, -3, 4, pcsI, pcsQ, 200, 201, kY84, 3), {}};
        };
    };
    expectDispatch(
        [&] { return Outcome{_Mob_ZavY96_WriteIQOffsetAmplToZinlet(s, -1, 2, -3, 4, -32768, 32767, 200, 201, "main", 7), {}}; },
        {{kB96KvModels, write(0, 0)},
         {kY96Models - kB96KvModels, write(-32768, 32767)}},
        kRefused, kRefused);
}

TEST_F(FamilyIq, Y96ReadHandsOnEveryOutput) {
    const IqOutputs untouched;
    const Call direct = [&] {
        IqOutputs o;
        const int32_t status = _Mob_WReadB96IQOffsetAmplFromZinlet(s, &o.offsets[0], &o.offsets[1], &o.offsets[2],
                                                                   &o.offsets[3], &o.offsets[4], &o.offsets[5],
                                                                   &o.amplitudes[0], &o.amplitudes[1], kY84, 3);
        return Outcome{status, o.y96()};
    };
    expectDispatch(y96Read(),
                   {{kY96Models, direct}},
                   Outcome{MOB_ERR_LIBRARY, untouched.y96()}, Outcome{MOB_ERR_LIBRARY, untouched.y96()});
    // B96KVOREN_HIT is given the PCS pair that the phone holds.
    presetMobileType(B96KVOREN_HIT);
    EXPECT_EQ(observe(y96Read()).outcome, (Outcome{0, {-10, 7, -18, 13, -22, 17, 127, 129}}));
}

// The mirror line at the dispatch level, before the answer line.
TEST_F(FamilyIq, MirrorLineAtTheDispatchLevel) {
    KestrunSim_ConnectPhone(2, 1);
    const int32_t loud = openLinkedSession(9, 2);
    presetMobileType(Z73);
    IqOutputs o;
    const Lines read = captureDriverLines([&] {
        _Mob_ZavReadIQOffsetAmplFromZinlet(loud, &o.offsets[0], &o.offsets[1], &o.offsets[2], &o.offsets[3],
                                           &o.amplitudes[0], &o.amplitudes[1], "main", 7);
    });
    ASSERT_GE(read.size(), 3u);
    EXPECT_EQ(read.front(), callLineAt("Mob_ZavReadIQOffsetAmplFromZinlet(...)", 7));
    EXPECT_EQ(read.at(read.size() - 2),
              infoLineAt("IQ-PCN_Offset-Values not in use > PCN Set to GSM values: psPCNIOffset=-6, psPCNQOffset=4", 7));
    EXPECT_EQ(read.back(), successLine("Mob_ZavReadIQOffsetAmplFromZinlet(...) = 0"));

    // The Q73 models have no mirror line.
    presetMobileType(D73);
    const Lines twoPairs = captureDriverLines([&] {
        _Mob_ZavReadIQOffsetAmplFromZinlet(loud, &o.offsets[0], &o.offsets[1], &o.offsets[2], &o.offsets[3],
                                           &o.amplitudes[0], &o.amplitudes[1], "main", 7);
    });
    for (const std::string& line : twoPairs) EXPECT_EQ(line.find("IQ-PCN_Offset-Values"), std::string::npos) << line;
}

}  // namespace
}  // namespace halvar::test

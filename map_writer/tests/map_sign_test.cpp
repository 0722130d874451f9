// The map sign: bytes 14 to 17 of ZAMBER block 5005 name the maps written into the phone.

#include "map_writer_fixture.hpp"
#include "write_modes.hpp"

namespace quillet::test {
namespace {

constexpr uint16_t kSignBlock = 5005;
constexpr size_t kSignSize = 32;

struct SignCase {
    const char* name;
    std::vector<std::pair<ModeCall, char>> calls;  // in this order, with their map selector
    std::array<uint8_t, 4> bytes14to17;
};

void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

class MapSign : public MapWriterTest, public ::testing::WithParamInterface<SignCase> {};

// Headers (see the fixture): standard MobSWVer 0x0141 and Ver 0x0203, delta Provider 0x0307
// and Ver 0x0108; the sign takes their low bytes. The other bytes of the block stay.
TEST_P(MapSign, NamesTheMapsWritten) {
    const SignCase& c = GetParam();
    Bytes before(kSignSize);
    for (size_t i = 0; i < kSignSize; ++i) before[i] = static_cast<uint8_t>(0xC0 + i);
    before[14] = before[15] = before[16] = before[17] = 0xFF;
    putBlock(KESTRUN_AREA_ZAMBER, kSignBlock, before);
    putMap(Map::Std, {{1, kZinletBlock, 16, 2, {1, 2}}});
    putMap(Map::Delta, {{2, kZamberBlock, 16, 2, {3, 4}}});

    for (const auto& [call, selector] : c.calls) ASSERT_EQ(call(message(), session(), selector), 0) << text();

    Bytes expected = before;
    std::copy(c.bytes14to17.begin(), c.bytes14to17.end(), expected.begin() + 14);
    EXPECT_EQ(block(KESTRUN_AREA_ZAMBER, kSignBlock), expected);
}

const ModeCall kSc = modeCall(Mode::Sc), kSt16 = modeCall(Mode::PStufe, 16), kAll = modeCall(Mode::All),
               kNewMode = modeCall(Mode::New);

INSTANTIATE_TEST_SUITE_P(
    Signs, MapSign,
    ::testing::Values(
        SignCase{"Standard", {{kSc, 1}}, {0x41, 0x03, 0xFF, 0xFF}},
        SignCase{"DeltaAfterStandard", {{kSc, 1}, {kSc, 2}}, {0x41, 0x03, 0x07, 0x08}},
        SignCase{"DeltaAlone", {{kSt16, 2}}, {0xFF, 0xFF, 0x07, 0x08}},
        SignCase{"StandardClearsTheDeltaBytes", {{kNewMode, 2}, {kAll, 1}}, {0x41, 0x03, 0xFF, 0xFF}},
        SignCase{"FullStageMode", {{modeCall(Mode::PStufeFull, 16), 1}}, {0x41, 0x03, 0x07, 0x08}},
        SignCase{"FullServiceMode", {{modeCall(Mode::ScFull), 1}}, {0x41, 0x03, 0x07, 0x08}}),
    [](const ::testing::TestParamInfo<SignCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quillet::test

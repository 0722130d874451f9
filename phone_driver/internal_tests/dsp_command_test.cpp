// The DSP command: a function of the library that is not exported, reached here through the
// library's objects.

#include "driver_fixture.hpp"
#include "guarded_bytes.hpp"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "ops/dsp_command.hpp"
#include "trace_line_forms.hpp"

#include <array>
#include <numeric>

namespace halvar::test {
namespace {

constexpr const char kFile[] = "main";
constexpr int32_t kLine = 90;

class DspCommand : public DriverFixture {};

// At level 3 the dump shows a command block's 32 words before the link test, whatever the
// length says; the phone reads only the length's words.
TEST_F(DspCommand, TheDumpShowsThirtyTwoWordsWhateverTheLength) {
    std::array<uint16_t, 32> words{};
    std::iota(words.begin(), words.end(), uint16_t{0x100});
    GuardedBytes block(words.data(), sizeof words);
    const auto* command = reinterpret_cast<const uint16_t*>(block.data());
    const int32_t s = openLinkedSession(3);
    for (const uint16_t length : {uint16_t{0}, uint16_t{2}, uint16_t{40}}) {
        SCOPED_TRACE(length);
        const Lines lines = captureLines([&] { _Mob_WCommandDSP(s, length, command, kFile, kLine); });
        ASSERT_EQ(lines.size(), 1u + 4u + 1u);
        EXPECT_EQ(lines[0], callLineAt("Mob_WCommandDSP( Handle=1(COM1),wCmdLength=" + std::to_string(length) +
                                           ", &pwCmd ) Sess=1",
                                       kLine));
        EXPECT_EQ(lines[1], infoLine("pwCmd={ 0x0100 0x0101 0x0102 0x0103 0x0104 0x0105 0x0106 0x0107 0x0108 0x0109 "));
        EXPECT_EQ(lines[4], infoLine("        0x011e 0x011f }"));
    }
    EXPECT_EQ(kestrun::loggedCalls("WCommandDSP"),
              (std::vector<std::string>{"WCommandDSP(1, 0)", "WCommandDSP(1, 2, [00 01 01 01])", "WCommandDSP(1, 40)"}));
    EXPECT_EQ(kestrun::phone().modules.dsp.commands, 1u);
}

TEST_F(DspCommand, AClosedLinkStillDumpsAndSessionZeroIsRefusedUntraced) {
    const std::array<uint16_t, 32> words{};
    const int32_t s = openSession(3);
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WCommandDSP(s, 1, words.data(), kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.back(), failureLine("Mob_WCommandDSP() = 0xbffc19f7"));
    lines = captureLines([&] { EXPECT_EQ(_Mob_WCommandDSP(0, 1, words.data(), kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(KestrunSim_CallCount("WCommandDSP"), 0u);
}

}  // namespace
}  // namespace halvar::test

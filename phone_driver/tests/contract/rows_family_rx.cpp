// Family contract rows of the synthesizer channel, timing, frequency control, power value and
// gain-deviation operations of the phone families.

#include "contract/family_contract.hpp"
#include "halvar_family_rx.h"
#include "family/phone_models.hpp"

#include <array>

namespace halvar::test::contract {
namespace {

using namespace ::halvar::model;

using PowerOp = int32_t (*)(int32_t, uint8_t, uint16_t*, double*, const char*, int32_t);
using TableOp = int32_t (*)(double*, int32_t, const char*, int32_t);
using ValueOp = int32_t (*)(double*, int32_t, int32_t, const char*, int32_t);

// Builds the contract rows for synthesizer channel and timing sets, frequency control, power value
// reads, gain-deviation reads and the gain-deviation calculation, and passes them to
// HALVAR_FAMILY_CONTRACT_ROWS. Four helpers take the operation as a function pointer plus a file
// and a line. A row's call passes an exported entry with kFile and kLine, and its reaches passes
// the model routine with the module name and 3. Outputs start at markers such as 0xA5A5, 1.5 and
// -7.0, so a slot the operation does not write keeps its marker. The channel, timing and frequency
// rows call their entries inline with fixed arguments.
int64_t readPower(PowerOp op, int32_t session, const char* file, int32_t line) {
    uint16_t value = 0xA5A5;
    double rmsdB = 1.5;
    // 200 goes in the uint8_t parameter, inside its 0 to 255 range, and is followed by the two
    // output pointers.
    return op(session, 200, &value, &rmsdB, file, line);
}

int64_t readTable(TableOp op, const char* file, int32_t line) {
    // The array is declared without an initializer and then filled, so all MOB_GAIN_DEV_TABLE_SIZE
    // entries are -7.0 before the read.
    std::array<double, MOB_GAIN_DEV_TABLE_SIZE> table;
    table.fill(-7.0);
    // There is no session argument: the table pointer comes first, then 3, then the file and line.
    return op(table.data(), 3, file, line);
}

int64_t readValue(ValueOp op, const char* file, int32_t line) {
    double value = -7.0;
    // The values 3 and 40 follow the output pointer, on both sides of each value row.
    return op(&value, 3, 40, file, line);
}

int64_t calculate(int32_t (*op)(int32_t, AGCData*, int32_t, int32_t, const char*, int32_t), int32_t session,
                  const char* file, int32_t line) {
    AGCData agc{};
    // Byte i becomes i+1, so byte 0 is 1 and byte 9 is 10. The uint8_t cast would wrap to 0 at
    // i=255 if the record held that many bytes.
    for (std::size_t i = 0; i < sizeof agc.bytes; ++i) agc.bytes[i] = static_cast<uint8_t>(i + 1);
    // The values 4 and 12 follow the record on both sides.
    return op(session, &agc, 4, 12, file, line);
}

std::vector<FamilyRow> familyRxRows() {
    // The three channel rows share the arguments MonCh, LNAHigh, 0x8123 and -40, and each reaches
    // a different model channel routine.
    return {
        {.name = "_Mob_ZavSetChannelY84",
         .module = kY84Module,
         .served = W84_YBX,
         .unlisted = F84D,
         .call = [](int32_t s) { return int64_t{_Mob_ZavSetChannelY84(s, MonCh, LNAHigh, 0x8123, -40, kFile, kLine)}; },
         .reaches = [](int32_t s) {
             return int64_t{_Mob_WSetChannelDurvixPlus(s, MonCh, LNAHigh, 0x8123, -40, kY84Module, 3)};
         },
         .entryText = "Mob_ZavSetChannelY84(...)",
         .answerText = "Mob_ZavSetChannelY84(...) = 0"},
        {.name = "_Mob_ZavSetChannel",
         .module = kY73Module,
         .served = W73,
         .unlisted = DR73,
         .call = [](int32_t s) { return int64_t{_Mob_ZavSetChannel(s, MonCh, LNAHigh, 0x8123, -40, kFile, kLine)}; },
         .reaches = [](int32_t s) {
             return int64_t{_Mob_WSetChannelHitachi(s, MonCh, LNAHigh, 0x8123, -40, kY73Module, 3)};
         },
         .entryText = "Mob_ZavSetChannel(...)",
         .answerText = "Mob_ZavSetChannel(...) = 0"},
        // The channel, then the timing after a channel that was set.
        {.name = "_Mob_ZavSetChannelAndTiming",
         .module = kY73Module,
         .served = T75,
         .unlisted = DR73,
         .call = [](int32_t s) {
             // servModeTxOn is the only timing argument. On the reaches side it goes only to the
             // second call.
             return int64_t{_Mob_ZavSetChannelAndTiming(s, MonCh, LNAHigh, 0x8123, -40, servModeTxOn, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             const int32_t status = _Mob_WSetChannelDurvix(s, MonCh, LNAHigh, 0x8123, -40, kY73Module, 3);
             // A non-zero channel status is returned at once and _Mob_WSetRXTXTiming is never
             // called. With status 0, the timing call's status becomes the result.
             return int64_t{status != 0 ? status : _Mob_WSetRXTXTiming(s, servModeTxOn, kY73Module, 3)};
         },
         .entryText = "Mob_ZavSetChannelAndTiming(...)",
         .answerText = "Mob_ZavSetChannelAndTiming(...) = 0"},
        {.name = "_Mob_ZavY96_SetAfcNew",
         .module = kY84Module,
         .served = B96_SORVENTA,
         .unlisted = T75,
         .call = [](int32_t s) { return int64_t{_Mob_ZavY96_SetAfcNew(s, 0xFEDC, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WSetAFC(s, 0xFEDC, kY84Module, 3)}; },
         .entryText = "Mob_ZavY96_SetAfcNew(...)",
         .answerText = "Mob_ZavY96_SetAfcNew(...) = 0"},
        {.name = "_Mob_ZavY96_ReadAfcNew",
         .module = kY84Module,
         .served = B96_SORVENTA,
         .unlisted = T75,
         .call = [](int32_t s) {
             // The value starts at 0xA5A5, not the 0xFEDC that the set row sends.
             uint16_t value = 0xA5A5;
             return int64_t{_Mob_ZavY96_ReadAfcNew(s, &value, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             uint16_t value = 0xA5A5;
             return int64_t{_Mob_WReadAFCNew(s, &value, kY84Module, 3)};
         },
         .entryText = "Mob_ZavY96_ReadAfcNew(...)",
         .answerText = "Mob_ZavY96_ReadAfcNew(...) = 0"},
        {.name = "_Mob_ZavGetY84PowerValues",
         .module = kY84Module,
         .served = B96KVOREN_HIT,
         .unlisted = B96KVOREN_YBX,
         .call = [](int32_t s) { return readPower(_Mob_ZavGetY84PowerValues, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readPower(_Mob_WGetF84PowerValues, s, kY84Module, 3); },
         .entryText = "Mob_ZavGetY84PowerValues(...)",
         .answerText = "Mob_ZavGetY84PowerValues(...) = 0"},
        {.name = "_Mob_ZavY96_GetPowerValues",
         .module = kY84Module,
         .served = DR516,
         .unlisted = B96_Z0A,
         .call = [](int32_t s) { return readPower(_Mob_ZavY96_GetPowerValues, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readPower(_Mob_WGetB96PowerValues, s, kY84Module, 3); },
         .entryText = "Mob_ZavY96_GetPowerValues(...)",
         .answerText = "Mob_ZavY96_GetPowerValues(...) = 0"},
        {.name = "_Mob_ZavGetY73PowerValues",
         .module = kY73Module,
         .served = T75,
         .unlisted = DR73,
         .call = [](int32_t s) { return readPower(_Mob_ZavGetY73PowerValues, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readPower(_Mob_WGetT75PowerValues, s, kY73Module, 3); },
         .entryText = "Mob_ZavGetY73PowerValues(...)",
         .answerText = "Mob_ZavGetY73PowerValues(...) = 0"},
        // The gain-deviation readers take no session: their lines follow the level in force.
        {.name = "_Mob_ZavReadY84GainDevPgcIndex",
         .module = kY84Module,
         .served = D84_HIT,
         .unlisted = F84D,
         .call = [](int32_t) { return readTable(_Mob_ZavReadY84GainDevPgcIndex, kFile, kLine); },
         .reaches = [](int32_t) { return readTable(_Mob_WReadF84BrightGainDevPgcIndex, kY84Module, 3); },
         .entryText = "Mob_ZavReadY84GainDevPgcIndex(...)",
         .answerText = "Mob_ZavReadY84GainDevPgcIndex(...) = 0",
         .frame = Frame::NoSession},
        {.name = "_Mob_ZavY96_ReadGainDevPgcIndex",
         .module = kY84Module,
         .served = B97DZUVET_YBX,
         .unlisted = F84D,
         .call = [](int32_t) { return readTable(_Mob_ZavY96_ReadGainDevPgcIndex, kFile, kLine); },
         .reaches = [](int32_t) { return readTable(_Mob_WReadB96ZvGainDevPgcIndex, kY84Module, 3); },
         .entryText = "Mob_ZavY96_ReadGainDevPgcIndex(...)",
         .answerText = "Mob_ZavY96_ReadGainDevPgcIndex(...) = 0",
         .frame = Frame::NoSession},
        {.name = "_Mob_ZavReadY73GainDevPgcIndex",
         .module = kY73Module,
         .served = GR73,
         .unlisted = F84D,
         .call = [](int32_t) { return readTable(_Mob_ZavReadY73GainDevPgcIndex, kFile, kLine); },
         .reaches = [](int32_t) { return readTable(_Mob_WReadH73NGainDevPgcIndex, kY73Module, 3); },
         .entryText = "Mob_ZavReadY73GainDevPgcIndex(...)",
         .answerText = "Mob_ZavReadY73GainDevPgcIndex(...) = 0",
         .frame = Frame::NoSession},
        {.name = "_Mob_ZavReadY84GainDevPgcValue",
         .module = kY84Module,
         .served = DR73,
         .unlisted = F84D,
         .call = [](int32_t) { return readValue(_Mob_ZavReadY84GainDevPgcValue, kFile, kLine); },
         .reaches = [](int32_t) { return readValue(_Mob_WReadF84DurvixGainDevPgcValue, kY84Module, 3); },
         .entryText = "Mob_ZavReadY84GainDevPgcValue(...)",
         .answerText = "Mob_ZavReadY84GainDevPgcValue(...) = 0",
         .frame = Frame::NoSession},
        {.name = "_Mob_ZavY96_ReadGainDevPgcValue",
         .module = kY84Module,
         .served = B97KVOREN_HIT,
         .unlisted = F84D,
         .call = [](int32_t) { return readValue(_Mob_ZavY96_ReadGainDevPgcValue, kFile, kLine); },
         .reaches = [](int32_t) { return readValue(_Mob_WReadB96ZvGainDevPgcValue, kY84Module, 3); },
         .entryText = "Mob_ZavY96_ReadGainDevPgcValue(...)",
         .answerText = "Mob_ZavY96_ReadGainDevPgcValue(...) = 0",
         .frame = Frame::NoSession},
        {.name = "_Mob_ZavCalculateY73GainDevPgc",
         .module = kY73Module,
         .served = W73,
         .unlisted = T75,
         .call = [](int32_t s) { return calculate(_Mob_ZavCalculateY73GainDevPgc, s, kFile, kLine); },
         .reaches = [](int32_t s) { return calculate(_Mob_WCalculateQ73BrghtGainDevPgc, s, kY73Module, 3); },
         .entryText = "Mob_ZavCalculateY73GainDevPgc(...)",
         .answerText = "Mob_ZavCalculateY73GainDevPgc(...) = 0"},
    };
}

}  // namespace

// Registers the rows under the name FamilyRx; familyRxRows is file-local, so this is its only use.
HALVAR_FAMILY_CONTRACT_ROWS(FamilyRx, familyRxRows());

}  // namespace halvar::test::contract

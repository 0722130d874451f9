// Family contract rows of the transmit power ramps: built on the station from the tables the
// phone keeps, and set in the running phone. Five of them write their own lines at the calls
// level and refuse session 0 first; two ask no type.

#include "contract/family_contract.hpp"
#include "halvar_family_ramps.h"
#include "family/phone_models.hpp"
#include "ramp_tables.hpp"

#include <array>

namespace halvar::test::contract {
namespace {

using namespace ::halvar::model;

using WordRamp = std::array<uint16_t, MOB_WORD_RAMP_SIZE>;
using LongIndexRamp = std::array<uint8_t, 64>;
using KeyValues = std::array<uint16_t, MOB_KEY_VALUE_COUNT>;
using IndexReadOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, uint8_t*, const char*, int32_t);
using KeyReadOp = int32_t (*)(int32_t, int32_t, uint16_t*, const char*, int32_t);
using BidOp = int32_t (*)(int32_t, const uint8_t*, const char*, int32_t);

// Builds the contract rows for transmit power ramps: reads that return a word ramp and its top
// value, and sets that apply a ramp in the phone. In five of the eight rows, reaches chains the
// lower-level reads instead of calling one matching routine. readTables reads the index ramp and
// then the key values, and readAndBid reads the index ramp and then bids with it; each stops at
// the first non-zero status. kClasses is the trace text that the session-checked F84, H73N and F84
// set rows append to their entry name. It names Pcn as the mobile system, which those rows pass,
// and keeps {sess} as literal text.
constexpr const char kClasses[] =
    "( eMobileSystem=1(Pcn), powerclass=4, temp_class=1(NormalTemp), eVolt=2(HighVoltage), ) sess={sess}";

// What a build reads: the index ramp, then the key values of the same system or band.
int64_t readTables(IndexReadOp indexRamp, KeyReadOp keyValues, int32_t session, const char* module) {
    // Both buffers are value-initialized. Neither is returned; only the status leaves the helper.
    LongIndexRamp ramp{};
    KeyValues keys{};
    // The module name and 3 fill the file and line parameters, as on every reaches side.
    const int32_t status = indexRamp(session, Pcn, kRampClass, kRampTemp, kRampVolt, ramp.data(), module, 3);
    // A non-zero index ramp status is returned unchanged and the key value read is skipped. Only a
    // zero status leads to the second read, whose status becomes the result.
    return status != 0 ? status : keyValues(session, Pcn, keys.data(), module, 3);
}

// What a set does: the index ramp read, then its first window bid.
int64_t readAndBid(IndexReadOp indexRamp, BidOp bid, int32_t session, const char* module) {
    LongIndexRamp ramp{};
    const int32_t status = indexRamp(session, Pcn, kRampClass, kRampTemp, kRampVolt, ramp.data(), module, 3);
    // The bid receives the ramp bytes just read, so it runs only after the read returned 0.
    return status != 0 ? status : bid(session, ramp.data(), module, 3);
}

using RampReadOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, uint16_t*, uint16_t*, const char*,
                               int32_t);

// A read with the top value first and untouched outputs (top value 0xA5A5, 42405).
int64_t readRamp(RampReadOp read, int32_t session) {
    // Unlike readTables, this helper calls the exported entry itself and fixes kFile and kLine.
    WordRamp ramp;
    ramp.fill(0xA5A5);
    // 0xA5A5 is 42405, the top value shown in the failedAnswer of each row that uses this helper.
    uint16_t top = 0xA5A5;
    // &top goes before the ramp buffer, which is the order RampReadOp fixes.
    return read(session, Pcn, kRampClass, kRampTemp, kRampVolt, &top, ramp.data(), kFile, kLine);
}

std::vector<FamilyRow> familyRampRows() {
    // kClasses is held as a std::string so that a literal + classes produces a std::string. Adding
    // two plain character arrays would try to add two pointers and not compile.
    const std::string classes = kClasses;
    return {
        {.name = "_Mob_ZavReadF84RampFromZinlet",
         .module = kY84Module,
         .served = W84_YBX,
         .unlisted = F84D,
         .call = [](int32_t s) { return readRamp(_Mob_ZavReadF84RampFromZinlet, s); },
         .reaches = [](int32_t s) {
             return readTables(_Mob_WReadF84IndexRampFromZinlet, _Mob_WReadF84IndexKeyValuesFromZinlet, s, kY84Module);
         },
         .entryText = "Mob_ZavReadF84RampFromZinlet" + classes,
         .answerText = "Mob_ZavReadF84RampFromZinlet(pwTopValue=1293) = 0",
         .failedAnswer = "Mob_ZavReadF84RampFromZinlet(pwTopValue=42405) = 0xbffc19f7",
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = preloadRampTables},
        // The ramp before the top value; the answer shows the caller's top value 0x0102 (258).
        {.name = "_Mob_ZavY96_ReadRampFromZinlet",
         .module = kY84Module,
         .served = B96ZVELDA_HIT,
         .unlisted = B96_Z0A,
         .call = [](int32_t s) {
             // This entry takes the ramp before the top value, the reverse of RampReadOp, so it is
             // called inline rather than through readRamp.
             WordRamp ramp;
             ramp.fill(0xA5A5);
             uint16_t top = 0x0102;
             return int64_t{_Mob_ZavY96_ReadRampFromZinlet(s, Pcn, kRampClass, kRampTemp, kRampVolt, ramp.data(), &top,
                                                           kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             return readTables(_Mob_WReadB96ZvIndexRampFromZinlet, _Mob_WReadB96ZvIndexKeyValuesFromZinlet, s,
                               kY84Module);
         },
         .entryText = "Mob_ZavY96_ReadRampFromZinlet( ) sess={sess}",
         .answerText = "Mob_ZavY96_ReadRampFromZinlet(pwTopValue=4314) = 0",
         .failedAnswer = "Mob_ZavY96_ReadRampFromZinlet(pwTopValue=258) = 0xbffc19f7",
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = preloadRampTables},
        // It dumps pwRamp after its answer.
        {.name = "_Mob_ZavReadY73RampFromZinlet",
         .module = kY73Module,
         .served = R73,
         .unlisted = F84PE_YBX,
         .call = [](int32_t s) { return readRamp(_Mob_ZavReadY73RampFromZinlet, s); },
         .reaches = [](int32_t s) {
             // This is inlined because readRamp hardwires kFile and kLine. It keeps readRamp's
             // markers and argument order but passes kY73Module and 3.
             WordRamp ramp;
             ramp.fill(0xA5A5);
             uint16_t top = 0xA5A5;
             return int64_t{_Mob_WReadQ73RampFromZinlet(s, Pcn, kRampClass, kRampTemp, kRampVolt, &top, ramp.data(),
                                                        kY73Module, 3)};
         },
         .entryText = "Mob_ZavReadY73RampFromZinlet(...)",
         .answerText = "Mob_ZavReadY73RampFromZinlet( *pwTopValue=1110 ) = 0",
         .failedAnswer = "Mob_ZavReadY73RampFromZinlet( *pwTopValue=42405 ) = 0xbffc19f7",
         .dumpsAfterAnswer = true,
         .prepare = preloadRampTables},
        {.name = "_Mob_ZavReadH73NRampFromZinlet",
         .module = kY73Module,
         .served = F84D,
         .call = [](int32_t s) { return readRamp(_Mob_ZavReadH73NRampFromZinlet, s); },
         .reaches = [](int32_t s) {
             // The H73N read chains its index ramp and key value reads like the F84 row, but
             // leaves .unlisted out.
             return readTables(_Mob_WReadH73NIndexRampFromZinlet, _Mob_WReadH73NIndexKeyValuesFromZinlet, s,
                               kY73Module);
         },
         .entryText = "Mob_ZavReadH73NRampFromZinlet" + classes,
         .answerText = "Mob_ZavReadH73NRampFromZinlet(pwTopValue=286) = 0",
         .failedAnswer = "Mob_ZavReadH73NRampFromZinlet(pwTopValue=42405) = 0xbffc19f7",
         .asksType = false,
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = preloadRampTables},
        {.name = "_Mob_ZavSetF84Ramp",
         .module = kY84Module,
         .served = DR73,
         .unlisted = V79,
         .call = [](int32_t s) {
             // Set entries return no ramp, so their answer text shows empty parentheses.
             return int64_t{_Mob_ZavSetF84Ramp(s, Pcn, kRampClass, kRampTemp, kRampVolt, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             // The set reaches the F84 index ramp read followed by the bid with those bytes.
             return readAndBid(_Mob_WReadF84IndexRampFromZinlet, _Mob_WSetF84IndexRampBid, s, kY84Module);
         },
         .entryText = "Mob_ZavSetF84Ramp" + classes,
         .answerText = "Mob_ZavSetF84Ramp() = 0",
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = preloadRampTables},
        {.name = "_Mob_ZavSetH73NRamp",
         .module = kY73Module,
         .served = OSTAVIA,
         .call = [](int32_t s) {
             return int64_t{_Mob_ZavSetH73NRamp(s, Pcn, kRampClass, kRampTemp, kRampVolt, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             // The H73N set uses the same read-then-bid chain, with kY73Module in the file slot.
             return readAndBid(_Mob_WReadH73NIndexRampFromZinlet, _Mob_WSetH73NIndexRampBid, s, kY73Module);
         },
         .entryText = "Mob_ZavSetH73NRamp" + classes,
         .answerText = "Mob_ZavSetH73NRamp() = 0",
         .asksType = false,
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = preloadRampTables},
        {.name = "_Mob_ZavSetY73GSMRamp",
         .module = kY73Module,
         .served = R73,
         .unlisted = F84D,
         .call = [](int32_t s) {
             // The GSM and PCN set entries take no system argument and pass 0x1234 unchanged to
             // both sides. Neither row sets level or sessionCheck.
             return int64_t{_Mob_ZavSetY73GSMRamp(s, kRampClass, kRampTemp, kRampVolt, 0x1234, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             return int64_t{_Mob_WSetQ73GSMRamp(s, kRampClass, kRampTemp, kRampVolt, 0x1234, kY73Module, 3)};
         },
         .entryText = "Mob_ZavSetY73GSMRamp(...)",
         .answerText = "Mob_ZavSetY73GSMRamp(...) = 0",
         .prepare = preloadRampTables},
        {.name = "_Mob_ZavSetY73PCNRamp",
         .module = kY73Module,
         .served = D73,
         .unlisted = F84D,
         .call = [](int32_t s) {
             return int64_t{_Mob_ZavSetY73PCNRamp(s, kRampClass, kRampTemp, kRampVolt, 0x1234, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             return int64_t{_Mob_WSetQ73PCNRamp(s, kRampClass, kRampTemp, kRampVolt, 0x1234, kY73Module, 3)};
         },
         .entryText = "Mob_ZavSetY73PCNRamp(...)",
         .answerText = "Mob_ZavSetY73PCNRamp(...) = 0",
         .prepare = preloadRampTables},
    };
}

}  // namespace

// Registers the rows under the name FamilyRamps; familyRampRows has no other caller.
HALVAR_FAMILY_CONTRACT_ROWS(FamilyRamps, familyRampRows());

}  // namespace halvar::test::contract

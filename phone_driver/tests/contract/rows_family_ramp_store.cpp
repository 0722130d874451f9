// Family contract rows of the index ramps, key values and word ramps stored in ZINLET.

#include "contract/family_contract.hpp"
#include "halvar_family_ramp_store.h"
#include "family/phone_models.hpp"
#include "ramp_tables.hpp"

#include <array>

namespace halvar::test::contract {
namespace {

using namespace ::halvar::model;

using IndexRamp = std::array<uint8_t, 64>;
using KeyValues = std::array<uint16_t, MOB_KEY_VALUE_COUNT>;
using WordRamp = std::array<uint16_t, MOB_WORD_RAMP_SIZE>;

using WriteRampOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, const uint8_t*, const char*, int32_t);
using ReadRampOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, uint8_t*, const char*, int32_t);
using WriteKeysOp = int32_t (*)(int32_t, int32_t, const uint16_t*, const char*, int32_t);
using ReadKeysOp = int32_t (*)(int32_t, int32_t, uint16_t*, const char*, int32_t);

// Builds the contract rows for index ramps, index key values and word ramps kept in ZINLET, and
// hands them to HALVAR_FAMILY_CONTRACT_ROWS. The four helpers take the operation as a function
// pointer plus a file and a line. Each row's call passes an exported entry with kFile and kLine,
// and its reaches passes the model routine with the module name and 3. Writes send a computed
// pattern, while reads receive buffers prefilled with 0xA5 or 0xA5A5. Read rows that need stored
// data set prepare, either to preloadRampTables or to storeKeyValues, which fills the B96Zv key
// values at index 1.
int64_t writeRamp(WriteRampOp op, int32_t session, const char* file, int32_t line) {
    IndexRamp ramp{};
    // Entry i is i*3+1, giving 1, 4, 7 and so on up to 190 at i=63. Every value therefore fits
    // uint8_t, and no two entries are equal.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(i * 3 + 1);
    // The scalars 1, 4, 1 and 2 come before the buffer, with 4 in the uint8_t slot. readRamp
    // passes the same four, so write and read rows differ only in the buffer.
    return op(session, 1, 4, 1, 2, ramp.data(), file, line);
}

int64_t readRamp(ReadRampOp op, int32_t session, const char* file, int32_t line) {
    IndexRamp ramp;
    // Every byte starts at 0xA5, and only the bytes the read stores change.
    ramp.fill(0xA5);
    return op(session, 1, 4, 1, 2, ramp.data(), file, line);
}

int64_t writeKeys(WriteKeysOp op, int32_t session, const char* file, int32_t line) {
    KeyValues keys{};
    // Entry i is i*257+9 truncated to 16 bits, giving 9, 266 and 523 for i = 0, 1 and 2. The cast
    // wraps modulo 65536 only when i reaches 255, which happens only if the count exceeds 255.
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<uint16_t>(i * 257 + 9);
    // The 1 before the buffer is the same index that readKeys passes and that storeKeyValues
    // writes under.
    return op(session, 1, keys.data(), file, line);
}

int64_t readKeys(ReadKeysOp op, int32_t session, const char* file, int32_t line) {
    KeyValues keys;
    // Every slot starts at 0xA5A5, which differs from the 1, 2, 3 and so on that storeKeyValues
    // places. Stored values and untouched slots therefore cannot be confused.
    keys.fill(0xA5A5);
    return op(session, 1, keys.data(), file, line);
}

// The Y96 key values that the reads find.
void storeKeyValues() {
    // The array is value-initialized before the loop gives slot i the value i+1.
    kestrun::KeyValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<uint16_t>(i + 1);
    // Assigns the whole array at once, so running prepare a second time leaves the same contents
    // as the first.
    kestrun::phone().txPower.keyValues[kestrun::KeyValueModel::B96Zv][1] = values;
}

// Only read rows set prepare: the two index ramp reads use preloadRampTables, and the key value
// read uses storeKeyValues. The Y73 ramp write passes only scalars, 1, 4, 1, 2 and 5, and no
// buffer.
std::vector<FamilyRow> familyRampStoreRows() {
    return {
        // Their lines name them without "Mob_".
        {.name = "_Mob_ZavWriteY84IndexRampToZinlet",
         .module = kY84Module,
         .served = DR73,
         .unlisted = F84D,
         .call = [](int32_t s) { return writeRamp(_Mob_ZavWriteY84IndexRampToZinlet, s, kFile, kLine); },
         .reaches = [](int32_t s) { return writeRamp(_Mob_WWriteF84IndexRampToZinlet, s, kY84Module, 3); },
         .entryText = "ZavWriteY84IndexRampToZinlet(...)",
         .answerText = "ZavWriteY84IndexRampToZinlet(...) = 0"},
        {.name = "_Mob_ZavReadY84IndexRampFromZinlet",
         .module = kY84Module,
         .served = R84_HIT,
         .unlisted = F84D,
         .call = [](int32_t s) { return readRamp(_Mob_ZavReadY84IndexRampFromZinlet, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readRamp(_Mob_WReadF84GvesIndexRampFromZinlet, s, kY84Module, 3); },
         .entryText = "ZavReadY84IndexRampFromZinlet(...)",
         .answerText = "ZavReadY84IndexRampFromZinlet(...) = 0",
         .prepare = preloadRampTables},
        {.name = "_Mob_ZavY96_WriteIndexRampToZinlet",
         .module = kY84Module,
         .served = B97KVOREN_HIT,
         .unlisted = F84D,
         .call = [](int32_t s) { return writeRamp(_Mob_ZavY96_WriteIndexRampToZinlet, s, kFile, kLine); },
         .reaches = [](int32_t s) { return writeRamp(_Mob_WWriteB96KvIndexRampToZinlet, s, kY84Module, 3); },
         .entryText = "Mob_ZavY96_WriteIndexRampToZinlet(...)",
         .answerText = "Mob_ZavY96_WriteIndexRampToZinlet(...) = 0"},
        {.name = "_Mob_ZavY96_ReadIndexRampFromZinlet",
         .module = kY84Module,
         .served = DR84,
         .unlisted = F84D,
         .call = [](int32_t s) { return readRamp(_Mob_ZavY96_ReadIndexRampFromZinlet, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readRamp(_Mob_WReadDR84IndexRampFromZinlet, s, kY84Module, 3); },
         .entryText = "Mob_ZavY96_ReadIndexRampFromZinlet(...)",
         .answerText = "Mob_ZavY96_ReadIndexRampFromZinlet(...) = 0",
         .prepare = preloadRampTables},
        {.name = "_Mob_ZavY96_WriteIndexKeyValuesToZinlet",
         .module = kY84Module,
         .served = B96DZUVET_YBX,
         .unlisted = F84D,
         .call = [](int32_t s) { return writeKeys(_Mob_ZavY96_WriteIndexKeyValuesToZinlet, s, kFile, kLine); },
         .reaches = [](int32_t s) { return writeKeys(_Mob_WWriteB96DzIndexKeyValuesToZinlet, s, kY84Module, 3); },
         .entryText = "Mob_ZavY96_WriteIndexKeyValuesToZinlet(...)",
         .answerText = "Mob_ZavY96_WriteIndexKeyValuesToZinlet(...) = 0"},
        {.name = "_Mob_ZavY96_ReadIndexKeyValuesFromZinlet",
         .module = kY84Module,
         .served = B96ZVELDA_HIT,
         .unlisted = F84D,
         .call = [](int32_t s) { return readKeys(_Mob_ZavY96_ReadIndexKeyValuesFromZinlet, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readKeys(_Mob_WReadB96ZvIndexKeyValuesFromZinlet, s, kY84Module, 3); },
         .entryText = "Mob_ZavY96_ReadIndexKeyValuesFromZinlet(...)",
         .answerText = "Mob_ZavY96_ReadIndexKeyValuesFromZinlet(...) = 0",
         .prepare = storeKeyValues},
        {.name = "_Mob_ZavWriteY73RampToZinlet",
         .module = kY73Module,
         .served = R73,
         .unlisted = F84D,
         .call = [](int32_t s) { return int64_t{_Mob_ZavWriteY73RampToZinlet(s, 1, 4, 1, 2, 5, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WWriteQ73RampToZinlet(s, 1, 4, 1, 2, 5, kY73Module, 3)}; },
         .entryText = "Mob_ZavWriteY73RampToZinlet(...)",
         .answerText = "Mob_ZavWriteY73RampToZinlet(...) = 0"},
        // The word ramps take no session.
        {.name = "_Mob_ZavReadY73GSMRamp",
         .module = kY73Module,
         .served = D73,
         .unlisted = F84D,
         .call = [](int32_t) {
             // The lambda ignores its session parameter and passes 5 in the first position. Its
             // ramp is value-initialized rather than prefilled with a marker.
             WordRamp ramp{};
             return int64_t{_Mob_ZavReadY73GSMRamp(5, 4, 1, 2, ramp.data(), kFile, kLine)};
         },
         .reaches = [](int32_t) {
             WordRamp ramp{};
             // This call uses the same five values as the call side, with the module name and 3 in
             // the file and line slots.
             return int64_t{_Mob_WReadQ73GSMRamp(5, 4, 1, 2, ramp.data(), kY73Module, 3)};
         },
         .entryText = "Mob_ZavReadY73GSMRamp(...)",
         .answerText = "Mob_ZavReadY73GSMRamp(...) = 0",
         .frame = Frame::NoSession},
        {.name = "_Mob_ZavReadY73PCNRamp",
         .module = kY73Module,
         .served = W73,
         .unlisted = F84D,
         .call = [](int32_t) {
             WordRamp ramp{};
             // The PCN read mirrors the GSM row above, argument for argument.
             return int64_t{_Mob_ZavReadY73PCNRamp(5, 4, 1, 2, ramp.data(), kFile, kLine)};
         },
         .reaches = [](int32_t) {
             WordRamp ramp{};
             return int64_t{_Mob_WReadQ73PCNRamp(5, 4, 1, 2, ramp.data(), kY73Module, 3)};
         },
         .entryText = "Mob_ZavReadY73PCNRamp(...)",
         .answerText = "Mob_ZavReadY73PCNRamp(...) = 0",
         .frame = Frame::NoSession},
    };
}

}  // namespace

// Registers the rows under the name FamilyRampStore. familyRampStoreRows is file-local, so this is
// its only use.
HALVAR_FAMILY_CONTRACT_ROWS(FamilyRampStore, familyRampStoreRows());

}  // namespace halvar::test::contract

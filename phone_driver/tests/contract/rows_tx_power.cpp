// Contract rows of the transmit power operations: index ramps and key values in ZINLET, ramp
// bids and conversions, Q73 ramps, TX PWM values and references, the precharge block and the
// transmitter settings. Buffers are heap vectors of exactly the size each operation moves.

#include "contract/operation_contract.hpp"
#include "halvar_tx_power.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace halvar::test::contract {
namespace {

using kestrun::IndexRampModel;
using kestrun::KeyValueModel;

// Every row's prepare, call and verify reach the phone model through this accessor. A value stored
// by prepare is therefore the one the call under test sees, and a value the call stores is the one
// verify then checks.
kestrun::TxPowerState& tx() { return kestrun::phone().txPower; }

// The selectors every ramp row uses: Pcn or DCS_1800, power class 200, normal temperature,
// high voltage (and Freq1 for the Sar pair).
constexpr int32_t kSystem = 1;
constexpr int32_t kBand = 3;
constexpr uint8_t kPowerClass = 200;
constexpr int32_t kTemp = 1;
constexpr int32_t kVolt = 2;
// kFreq is only passed by the Sar pair, where it fills the fifth field of the stored RampKey.
// Every other ramp key leaves that field at its default of 0, so Sar ramps never collide with the
// plain B96Zv ramps.
constexpr int32_t kFreq = 2;

// The same integer goes both into the call and into the stored key. With band set it is 3, which
// the call line shows as DCS_1800; otherwise it is 1, shown as Pcn.
int32_t keyOf(bool band) { return band ? kBand : kSystem; }
// Keys are built in the same field order as the call's selectors: key, power class, temperature,
// voltage, frequency. A row's verify or prepare only meets the call's data if the two orders
// agree.
kestrun::RampKey storedKey(bool band, int32_t freq = 0) { return {keyOf(band), kPowerClass, kTemp, kVolt, freq}; }
// These texts must match the call line exactly, since callText and answerText are compared as
// whole strings.
std::string keyText(bool band) { return band ? "eBandInfo=3(DCS_1800)" : "eMobileSystem=1(Pcn)"; }
std::string selectorText(bool band) {
    return keyText(band) + ", cPowerClass=200, eTemp=1(NormalTemp), eVolt=2(HighVoltage)";
}

// An input array as the call log shows it: its bytes in upper-case hex.
template <class T>
std::string logged(const std::vector<T>& values) {
    // The bytes are read in the host's byte order, so 16-bit values appear low byte first on a
    // little-endian host. For example, the word 1000 is logged as [E8 03], not [03 E8].
    std::string text = "[";
    const auto* bytes = reinterpret_cast<const uint8_t*>(values.data());
    // The count is elements times element size, so a 32-entry uint8_t ramp gives 32 bytes and a
    // uint16_t table gives twice its length. Each byte is a two-digit pair separated by single
    // spaces, with no space after "[" or before "]".
    for (size_t i = 0; i < values.size() * sizeof(T); ++i) {
        char hex[4];
        // A buffer of 4 holds two hex digits plus the terminator; %02X keeps a leading zero, so 5
        // prints as 05.
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        text += (i == 0 ? "" : " ") + std::string(hex);
    }
    return text + "]";
}

// The row, also checking that what reached the phone is logLine (its last call).
OpRow reaching(OpRow row, std::string logLine) {
    // The earlier verify and the outside name are copied into the new lambda. The row can then be
    // moved and returned without the check losing either value.
    row.verify = [previous = row.verify, logLine = std::move(logLine), outside = row.outside] {
        // The row's own check runs first, so a row that already compares stored state keeps doing
        // so and only gains the log comparison.
        if (previous) previous();
        // Only the most recent call logged under the outside name is compared. An earlier call
        // with other arguments cannot satisfy the check.
        EXPECT_EQ(kestrun::lastCall(outside.c_str()), logLine);
    };
    return row;
}

// The rows, each named one also checking its last logged call.
std::vector<OpRow> reachingAll(std::vector<OpRow> rows, const std::map<std::string, std::string>& logLines) {
    for (OpRow& row : rows) {
        // The lookup key is the row's full name including the _Mob_ prefix. A row with no entry in
        // the map is returned unchanged, keeping whatever verify it had or none.
        if (const auto line = logLines.find(row.name); line != logLines.end()) row = reaching(std::move(row), line->second);
    }
    return rows;
}

// A stored 64-entry ramp whose entry i is 100 + i.
kestrun::IndexRamp storedRamp() {
    // The array is value-initialised first, so no entry is left indeterminate before iota
    // overwrites all of them.
    kestrun::IndexRamp ramp{};
    // Entry 0 is 100 and entry 63 is 163, which still fits in a uint8_t. Readers of 32 entries
    // should therefore see 100 to 131, and readers of 64 should see 100 to 163.
    std::iota(ramp.begin(), ramp.end(), uint8_t{100});
    return ramp;
}

using RampWrite = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, const uint8_t*, const char*, int32_t);
using RampRead = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, uint8_t*, const char*, int32_t);

// The writer row sends a counting ramp of the given length under the fixed selectors. It then
// checks both the stored ramp and the phone's last logged call. The model name is spliced into the
// function name, so "F84" gives WWriteF84IndexRampToZinlet.
OpRow rampWriter(const std::string& model, RampWrite write, IndexRampModel store, size_t entries, bool band) {
    const std::string name = "WWrite" + model + "IndexRampToZinlet";
    // The log line starts with handle 1, then the key number, 200, 1 and 2. It ends with the
    // ramp's bytes, built from the same counting sequence the call sends.
    const std::string logLine = name + "(1, " + std::to_string(keyOf(band)) + ", 200, 1, 2, " +
                                logged(counting<uint8_t>(entries, 10)) + ")";
    return reaching({.name = "_Mob_" + name,
            .outside = name,
            .call = [=](int32_t s) {
                // The ramp is a heap vector of exactly the length this model moves, so an
                // operation that reads past its own size leaves the allocation.
                const std::vector<uint8_t> ramp = counting<uint8_t>(entries, 10);
                return int64_t{write(s, keyOf(band), kPowerClass, kTemp, kVolt, ramp.data(), kFile, kLine)};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), " + selectorText(band) + ", &pbIndexRamp ) Sess=1",
            .answerText = "Mob_" + name + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [=] {
                // The expected array starts all zero, and only the first entries get 10, 11 and so
                // on. A 32-entry writer must therefore leave entries 32 to 63 of the stored ramp
                // at zero, and a 64-entry writer fills 10 to 73.
                kestrun::IndexRamp expected{};
                std::iota(expected.begin(), expected.begin() + static_cast<ptrdiff_t>(entries), uint8_t{10});
                // The stored ramp is looked up with storedKey(band), whose frequency field is 0,
                // in the table for this model.
                EXPECT_EQ(tx().indexRamps[store][storedKey(band)], expected);
            }},
                    logLine);
}

// The reader row first stores storedRamp under the same key the call will use, then reads into a
// buffer of the model's length.
OpRow rampReader(const std::string& model, RampRead read, IndexRampModel store, size_t entries, bool band) {
    const std::string name = "WRead" + model + "IndexRampFromZinlet";
    return {.name = "_Mob_" + name,
            .outside = name,
            .prepare = [=] { tx().indexRamps[store][storedKey(band)] = storedRamp(); },
            .call = [=](int32_t s) {
                // Filling the buffer with 0x55 beforehand means a read that copied nothing cannot
                // match the expected 100, 101 and so on.
                std::vector<uint8_t> ramp(entries, 0x55);
                const int32_t status = read(s, keyOf(band), kPowerClass, kTemp, kVolt, ramp.data(), kFile, kLine);
                // Contents are compared only on status 0, so rows run on a failure path are judged
                // by status and answer text alone.
                if (status == 0) {
                    EXPECT_EQ(ramp, counting<uint8_t>(entries, 100));
                }
                return int64_t{status};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), " + selectorText(band) + ", &pbRamp ) Sess=1",
            .answerText = "Mob_" + name + "() = 0",
            .sessionCheck = SessionCheck::NonZero};
}

// The writers come first, then the readers, then three rows built by hand. Readers take a length
// per model of their own, so a model's reader need not move the same count as its writer.
std::vector<OpRow> indexRampRows() {
    std::vector<OpRow> rows{
        rampWriter("H73N", _Mob_WWriteH73NIndexRampToZinlet, IndexRampModel::H73N, 32, false),
        rampWriter("F84", _Mob_WWriteF84IndexRampToZinlet, IndexRampModel::F84, 64, false),
        rampWriter("F84Gves", _Mob_WWriteF84GvesIndexRampToZinlet, IndexRampModel::F84Gves, 32, false),
        rampWriter("B96Zv", _Mob_WWriteB96ZvIndexRampToZinlet, IndexRampModel::B96Zv, 32, true),
        rampWriter("B96Dz", _Mob_WWriteB96DzIndexRampToZinlet, IndexRampModel::B96Dz, 32, true),
        rampWriter("B96Kv", _Mob_WWriteB96KvIndexRampToZinlet, IndexRampModel::B96Kv, 64, true),
        rampWriter("DR84", _Mob_WWriteDR84IndexRampToZinlet, IndexRampModel::DR84, 64, true),
        rampReader("H73N", _Mob_WReadH73NIndexRampFromZinlet, IndexRampModel::H73N, 32, false),
        rampReader("F84", _Mob_WReadF84IndexRampFromZinlet, IndexRampModel::F84, 64, false),
        rampReader("F84Gves", _Mob_WReadF84GvesIndexRampFromZinlet, IndexRampModel::F84Gves, 32, false),
        rampReader("DR84", _Mob_WReadDR84IndexRampFromZinlet, IndexRampModel::DR84, 32, true),
        rampReader("B96Zv", _Mob_WReadB96ZvIndexRampFromZinlet, IndexRampModel::B96Zv, 64, true),
        rampReader("B96Kv", _Mob_WReadB96KvIndexRampFromZinlet, IndexRampModel::B96Kv, 64, true),
        rampReader("F84GvZv", _Mob_WReadF84GvZvIndexRampFromZinlet, IndexRampModel::F84GvZv, 32, false),
    };
    // The Sar writer carries an extra frequency argument that rampWriter's signature lacks, so its
    // row is written out in full.
    rows.push_back(reaching(
        {.name = "_Mob_WWriteB96ZvIndexRampToZinletSar",
         .outside = "WWriteB96ZvIndexRampToZinletSar",
         .call = [](int32_t s) {
             const std::vector<uint8_t> ramp = counting<uint8_t>(32, 10);
             return int64_t{_Mob_WWriteB96ZvIndexRampToZinletSar(s, kBand, kPowerClass, kTemp, kVolt, kFreq,
                                                                 ramp.data(), kFile, kLine)};
         },
         .callText = "Mob_WWriteB96ZvIndexRampToZinletSar( Handle=1(COM1), " + selectorText(true) +
                     ", eFreq=2(Freq1), &pbIndexRamp ) Sess=1",
         .answerText = "Mob_WWriteB96ZvIndexRampToZinletSar() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             kestrun::IndexRamp expected{};
             std::iota(expected.begin(), expected.begin() + 32, uint8_t{10});
             // The Sar ramp lives in its own B96ZvSar table under a key whose frequency is 2. It
             // is never read back through the plain B96Zv entry.
             EXPECT_EQ(tx().indexRamps[IndexRampModel::B96ZvSar][storedKey(true, kFreq)], expected);
         }},
        "WWriteB96ZvIndexRampToZinletSar(1, 3, 200, 1, 2, 2, " + logged(counting<uint8_t>(32, 10)) + ")"));
    // In this row the call line carries only the handle and session. The selectors and the ramp
    // pointer appear in the answer line instead.
    rows.push_back(
        {.name = "_Mob_WReadB96ZvIndexRampFromZinletSar",
         .outside = "WReadB96ZvIndexRampFromZinletSar",
         .prepare = [] { tx().indexRamps[IndexRampModel::B96ZvSar][storedKey(true, kFreq)] = storedRamp(); },
         .call = [](int32_t s) {
             // The read buffer is 32 entries, the same length the Sar writer sends.
             std::vector<uint8_t> ramp(32, 0x55);
             return int64_t{_Mob_WReadB96ZvIndexRampFromZinletSar(s, kBand, kPowerClass, kTemp, kVolt, kFreq,
                                                                  ramp.data(), kFile, kLine)};
         },
         .callText = "Mob_WReadB96ZvIndexRampFromZinletSar( Handle=1(COM1) Sess=1",
         .answerText = "Mob_WReadB96ZvIndexRampFromZinletSar( Handle=1(COM1), " + selectorText(true) +
                       ", eFreq=2(Freq1), &pbIndexRamp ) = 0",
         .sessionCheck = SessionCheck::NonZero});
    // This row has the same layout as the Sar read. The call line shows only the handle, and the
    // answer line lists the selectors followed by ",  &pbIndexRamp", with two spaces.
    rows.push_back(
        {.name = "_Mob_WReadB96DzIndexRampFromZinlet",
         .outside = "WReadB96DzIndexRampFromZinlet",
         .prepare = [] { tx().indexRamps[IndexRampModel::B96Dz][storedKey(true)] = storedRamp(); },
         .call = [](int32_t s) {
             // The prepare stored a 64-entry ramp under the B96Dz key, and this call reads 32
             // entries of it into the buffer.
             std::vector<uint8_t> ramp(32, 0x55);
             return int64_t{_Mob_WReadB96DzIndexRampFromZinlet(s, kBand, kPowerClass, kTemp, kVolt, ramp.data(),
                                                               kFile, kLine)};
         },
         .callText = "Mob_WReadB96DzIndexRampFromZinlet( Handle=1(COM1) Sess=1",
         .answerText = "Mob_WReadB96DzIndexRampFromZinlet( Handle=1(COM1), " + selectorText(true) +
                       ",  &pbIndexRamp ) = 0",
         .sessionCheck = SessionCheck::NonZero});
    // None of these rows is listed in a log map; the writers and the Sar writer already carry
    // their log checks through reaching.
    return rows;
}

using TableWrite = int32_t (*)(int32_t, int32_t, const uint16_t*, const char*, int32_t);
using TableRead = int32_t (*)(int32_t, int32_t, uint16_t*, const char*, int32_t);

// keyLabel: the key's name as the writer's call line spells it.
OpRow keyValueWriter(const std::string& model, TableWrite write, KeyValueModel store, bool band,
                     const std::string& keyLabel) {
    // keyLabel only matters when band is set. The non-band writers pass an empty label, and their
    // call line always shows eMobileSystem=1(Pcn).
    const std::string name = "WWrite" + model + "IndexKeyValuesToZinlet";
    const std::string key = band ? keyLabel + "=3(DCS_1800)" : "eMobileSystem=1(Pcn)";
    // The key values are 16-bit, so the log shows each one as two bytes in host order.
    const std::string logLine = name + "(1, " + std::to_string(keyOf(band)) + ", " +
                                logged(counting<uint16_t>(MOB_KEY_VALUE_COUNT, 1000)) + ")";
    return reaching({.name = "_Mob_" + name,
            .outside = name,
            .call = [=](int32_t s) {
                // The first value sent is 1000, then 1001 and so on, MOB_KEY_VALUE_COUNT values in
                // all.
                const std::vector<uint16_t> values = counting<uint16_t>(MOB_KEY_VALUE_COUNT, 1000);
                return int64_t{write(s, keyOf(band), values.data(), kFile, kLine)};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), " + key + ", &pwKeyValues ) Sess=1",
            .answerText = "Mob_" + name + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [=] {
                // iota fills the whole KeyValues array from 1000. The check therefore passes only
                // when the written count covers every slot of the stored table.
                kestrun::KeyValues expected{};
                std::iota(expected.begin(), expected.end(), uint16_t{1000});
                // Key values are stored per model and then per key number, with no power class,
                // temperature or voltage in the key.
                EXPECT_EQ(tx().keyValues[store][keyOf(band)], expected);
            }},
                    logLine);
}

// A failed outside call is expected to return MOB_ERR_KEY_VALUES for this operation rather than a
// generic status.
OpRow keyValueReader(const std::string& model, TableRead read, KeyValueModel store, bool band) {
    const std::string name = "WRead" + model + "IndexKeyValuesFromZinlet";
    return {.name = "_Mob_" + name,
            .outside = name,
            .prepare = [=] {
                // The table is reached by reference and overwritten in place with 2000, 2001 and
                // so on, so it holds nothing from an earlier row.
                kestrun::KeyValues& table = tx().keyValues[store][keyOf(band)];
                std::iota(table.begin(), table.end(), uint16_t{2000});
            },
            .call = [=](int32_t s) {
                // Prefilling with 7 makes an untouched buffer fail the comparison against the
                // values from 2000.
                std::vector<uint16_t> values(MOB_KEY_VALUE_COUNT, 7);
                const int32_t status = read(s, keyOf(band), values.data(), kFile, kLine);
                if (status == 0) {
                    EXPECT_EQ(values, counting<uint16_t>(MOB_KEY_VALUE_COUNT, 2000));
                }
                return int64_t{status};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), " + keyText(band) + ", &pwKeyValues ) Sess=1",
            .answerText = "Mob_" + name + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .outsideFailureStatus = MOB_ERR_KEY_VALUES};
}

// Band writers and readers key by band number 3, the others by system number 1. Writers and
// readers of one model share the same table and key.
std::vector<OpRow> keyValueRows() {
    return {
        keyValueWriter("H73N", _Mob_WWriteH73NIndexKeyValuesToZinlet, KeyValueModel::H73N, false, ""),
        keyValueWriter("F84", _Mob_WWriteF84IndexKeyValuesToZinlet, KeyValueModel::F84, false, ""),
        keyValueWriter("B96Kv", _Mob_WWriteB96KvIndexKeyValuesToZinlet, KeyValueModel::B96Kv, true, "eBandINfo"),
        keyValueWriter("DR84", _Mob_WWriteDR84IndexKeyValuesToZinlet, KeyValueModel::DR84, true, "eBandINfo"),
        keyValueWriter("B96Zv", _Mob_WWriteB96ZvIndexKeyValuesToZinlet, KeyValueModel::B96Zv, true, "eBandInfo"),
        keyValueWriter("B96Dz", _Mob_WWriteB96DzIndexKeyValuesToZinlet, KeyValueModel::B96Dz, true, "eBandInfo"),
        keyValueReader("H73N", _Mob_WReadH73NIndexKeyValuesFromZinlet, KeyValueModel::H73N, false),
        keyValueReader("F84", _Mob_WReadF84IndexKeyValuesFromZinlet, KeyValueModel::F84, false),
        keyValueReader("B96Kv", _Mob_WReadB96KvIndexKeyValuesFromZinlet, KeyValueModel::B96Kv, true),
        keyValueReader("DR84", _Mob_WReadDR84IndexKeyValuesFromZinlet, KeyValueModel::DR84, true),
        keyValueReader("B96Zv", _Mob_WReadB96ZvIndexKeyValuesFromZinlet, KeyValueModel::B96Zv, true),
        keyValueReader("B96Dz", _Mob_WReadB96DzIndexKeyValuesFromZinlet, KeyValueModel::B96Dz, true),
    };
}

using Bid = int32_t (*)(int32_t, const uint8_t*, const char*, int32_t);

// The bid sends MOB_INDEX_BID_SIZE bytes counting from 30 and checks the model's stored bid.
// answerName is passed in because not every answer line carries the Mob_ prefix.
OpRow indexBid(const std::string& model, Bid bid, IndexRampModel store, const std::string& answerName) {
    const std::string name = "WSet" + model + "IndexRampBid";
    return {.name = "_Mob_" + name,
            .outside = name,
            .call = [=](int32_t s) {
                const std::vector<uint8_t> ramp = counting<uint8_t>(MOB_INDEX_BID_SIZE, 30);
                return int64_t{bid(s, ramp.data(), kFile, kLine)};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), &pwRamp ) Sess=1",
            .answerText = answerName + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [=] {
                // The stored bid is turned into a vector so it can be compared with the counting
                // vector as a whole, whatever container the model uses.
                const auto bidden = tx().indexBids[store];
                EXPECT_EQ(std::vector<uint8_t>(bidden.begin(), bidden.end()), counting<uint8_t>(MOB_INDEX_BID_SIZE, 30));
            }};
}

// Bids, the J73 bid and the two conversions go together, and reachingAll later adds the log line
// each one hands the phone.
std::vector<OpRow> rampBidRows() {
    return {
        {.name = "_Mob_WSetRampBid",
         .outside = "WSetRampBid",
         .call = [](int32_t s) {
             // Word ramp values start at 40000, so a 16-bit ramp of MOB_WORD_RAMP_SIZE entries
             // must stay below 65536.
             const std::vector<uint16_t> ramp = counting<uint16_t>(MOB_WORD_RAMP_SIZE, 40000);
             return int64_t{_Mob_WSetRampBid(s, ramp.data(), kFile, kLine)};
         },
         .callText = "Mob_WSetRampBid( Handle=1(COM1), &pwRamp ) Sess=1",
         .answerText = "Mob_WSetRampBid() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // ASSERT stops the check before dereferencing, so a missing bid fails once rather
             // than crashing.
             ASSERT_TRUE(tx().wordBid.has_value());
             EXPECT_EQ(std::vector<uint16_t>(tx().wordBid->begin(), tx().wordBid->end()),
                       counting<uint16_t>(MOB_WORD_RAMP_SIZE, 40000));
         }},
        indexBid("H73N", _Mob_WSetH73NIndexRampBid, IndexRampModel::H73N, "Mob_WSetH73NIndexRampBid"),
        indexBid("F84", _Mob_WSetF84IndexRampBid, IndexRampModel::F84, "Mob_WSetF84IndexRampBid"),
        indexBid("B96", _Mob_WSetB96IndexRampBid, IndexRampModel::B96Kv, "WSetB96IndexRampBid"),
        {.name = "_Mob_WSetJ73RampBid",
         .outside = "WSetJ73RampBid",
         .call = [](int32_t s) {
             const std::vector<uint16_t> up = counting<uint16_t>(MOB_J73_RAMP_SIZE, 100);
             const std::vector<uint16_t> down = counting<uint16_t>(MOB_J73_RAMP_SIZE, 200);
             // The arguments are ramp type 1, precharge size 200, shape size 16 and precharge
             // value 50000, then the up and down ramps. The verify expects each ramp to be stored
             // as 16 values.
             return int64_t{_Mob_WSetJ73RampBid(s, 1, 200, 16, 50000, up.data(), down.data(), kFile, kLine)};
         },
         .callText = "Mob_WSetJ73RampBid( Handle=1(COM1), eRampType=1(INDEX_VALUES), prechargeSize=200, "
                     "shapeSize=16, prechargeValue=50000, &upRamp, &downRamp ) Sess=1",
         .answerText = "Mob_WSetJ73RampBid() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             ASSERT_TRUE(tx().j73Bid.has_value());
             const kestrun::J73Bid& bid = *tx().j73Bid;
             EXPECT_EQ(bid.rampType, 1);
             EXPECT_EQ(bid.prechargeSize, 200);
             EXPECT_EQ(bid.shapeSize, 16);
             EXPECT_EQ(bid.prechargeValue, 50000);
             // The up ramp counts from 100 and the down ramp from 200, so a swap of the two
             // pointers shows up as a mismatch.
             EXPECT_EQ(std::vector<uint16_t>(bid.up.begin(), bid.up.end()), counting<uint16_t>(16, 100));
             EXPECT_EQ(std::vector<uint16_t>(bid.down.begin(), bid.down.end()), counting<uint16_t>(16, 200));
         }},
        // Top value 2048: a normalised value is half the block value (1024 stands for the top).
        {.name = "_Mob_WCalculateNormalizedRamp",
         .outside = "WCalculateNormalizedRamp",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // A block value of 840 with top value 2048 gives a normalised 420, which the answer
             // shows as 0x1a4.
             const std::vector<uint16_t> block = counting<uint16_t>(MOB_WORD_RAMP_SIZE, 840);
             // The output starts as 0x77 in every entry, which the failure answer shows unchanged.
             std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 0x77);
             return int64_t{_Mob_WCalculateNormalizedRamp(2048, block.data(), ramp.data(), kFile, kLine)};
         },
         .callText = "Mob_WCalculateNormalizedRamp( wTopValue=2048, &pwBlockRamp, &pwRamp )",
         .answerText = "Mob_WCalculateNormalizedRamp( pwRamp=0x1a4 ...) = 0",
         .failedAnswer = "Mob_WCalculateNormalizedRamp( pwRamp=0x77 ...) = 0xbffc19f7",
         .outsideAnswerJudged = false},
        {.name = "_Mob_WCalculateBlockRamp",
         .outside = "WCalculateBlockRamp",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // The normalised ramp starts at 420, the value the other conversion produced from
             // 840. The block ramp buffer is prefilled with 0x77.
             const std::vector<uint16_t> ramp = counting<uint16_t>(MOB_WORD_RAMP_SIZE, 420);
             std::vector<uint16_t> block(MOB_WORD_RAMP_SIZE, 0x77);
             const int32_t status = _Mob_WCalculateBlockRamp(2048, ramp.data(), block.data(), kFile, kLine);
             return int64_t{status};
         },
         .callText = "Mob_WCalculateBlockRamp( wTopValue=2048, &pwRamp, &pwBlockRamp )",
         .answerText = "Mob_WCalculateBlockRamp() = 0",
         .outsideAnswerJudged = false},
    };
}

// Top value 40000, power class 200, normal temperature, high voltage: the GSM ramp's level is
// 40000 - 16 * 200 + 4 = 36804, its first value 36804 / 32 = 1150; the PCN level is 32 less.
std::vector<OpRow> q73Rows() {
    // These texts follow the order in which the set operations take their arguments: power class,
    // temperature, voltage, top value.
    const std::string classes = "powerclass=200, temp_class=1(NormalTemp), eVolt=2(HighVoltage), topvalue=40000";
    const std::string zinletKeys = "eMobileSystem=1(Pcn), cPowerClass=200, eTemp=1(NormalTemp), eVolt=2(HighVoltage)";
    // Q73 top values are keyed by system, power class, temperature and voltage, with no band or
    // frequency field.
    const kestrun::Q73Key stored{kSystem, kPowerClass, kTemp, kVolt};
    return {
        {.name = "_Mob_WSetQ73GSMRamp",
         .outside = "WSetQ73GSMRamp",
         .call = [](int32_t s) { return int64_t{_Mob_WSetQ73GSMRamp(s, 200, kTemp, kVolt, 40000, kFile, kLine)}; },
         .callText = "Mob_WSetQ73GSMRamp( Handle=1(COM1), " + classes + " ) Sess=1",
         .answerText = "Mob_WSetQ73GSMRamp() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             ASSERT_TRUE(tx().q73GsmRamp.has_value());
             // 36804 / 32 is 1150.125, which gives 1150 as the first entry, so the division drops
             // the remainder.
             EXPECT_EQ(tx().q73GsmRamp->front(), 1150);
             // The last entry is the level itself: 40000 - 16 * 200 + 4 = 36804.
             EXPECT_EQ(tx().q73GsmRamp->back(), 36804);
         }},
        {.name = "_Mob_WSetQ73PCNRamp",
         .outside = "WSetQ73PCNRamp",
         .call = [](int32_t s) { return int64_t{_Mob_WSetQ73PCNRamp(s, 200, kTemp, kVolt, 40000, kFile, kLine)}; },
         .callText = "Mob_WSetQ73PCNRamp( Handle=1(COM1), " + classes + " ) Sess=1",
         .answerText = "Mob_WSetQ73PCNRamp() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             ASSERT_TRUE(tx().q73PcnRamp.has_value());
             // The PCN level is 36804 - 32 = 36772. Its first value, 36772 / 32 = 1149.125, is the
             // 1149 that WReadQ73PCNRamp answers.
             EXPECT_EQ(tx().q73PcnRamp->back(), 36772);
         }},
        {.name = "_Mob_WSetKeyValueRamp",
         .outside = "WSetKeyValueRamp",
         .call = [](int32_t s) { return int64_t{_Mob_WSetKeyValueRamp(s, 65535, kFile, kLine)}; },
         .callText = "Mob_WSetKeyValueRamp( Handle=1(COM1), wKeyValue=65535 ) Sess=1",
         .answerText = "Mob_WSetKeyValueRamp() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(tx().keyValueRamp, std::optional<uint16_t>{65535}); }},
        {.name = "_Mob_WWriteQ73RampToZinlet",
         .outside = "WWriteQ73RampToZinlet",
         .call = [](int32_t s) {
             // Only the top value is stored under the key; the verify checks that 40000 lands
             // under the system, class, temperature and voltage selectors.
             return int64_t{_Mob_WWriteQ73RampToZinlet(s, kSystem, kPowerClass, kTemp, kVolt, 40000, kFile, kLine)};
         },
         .callText = "Mob_WWriteQ73RampToZinlet( Handle=1(COM1), " + zinletKeys + ", wTopValue=40000 ) Sess=1",
         .answerText = "Mob_WWriteQ73RampToZinlet() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [stored] { EXPECT_EQ(tx().q73TopValues[stored], 40000); }},
        {.name = "_Mob_WReadQ73RampFromZinlet",
         .outside = "WReadQ73RampFromZinlet",
         .prepare = [stored] { tx().q73TopValues[stored] = 40000; },
         .call = [](int32_t s) {
             // top starts at 7, so the failure answer shows *pwTopValue=7 while a successful read
             // shows the stored 40000.
             uint16_t top = 7;
             std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 9);
             return int64_t{_Mob_WReadQ73RampFromZinlet(s, kSystem, kPowerClass, kTemp, kVolt, &top, ramp.data(),
                                                        kFile, kLine)};
         },
         .callText = "Mob_WReadQ73RampFromZinlet( Handle=1(COM1), " + zinletKeys + ", &pwTopValue, &pwRamp ) Sess=1",
         .answerText = "Mob_WReadQ73RampFromZinlet( *pwTopValue=40000 ) = 0",
         .failedAnswer = "Mob_WReadQ73RampFromZinlet( *pwTopValue=7 ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WReadQ73GSMRamp",
         .outside = "WReadQ73GSMRamp",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // This read takes no handle and works from the top value and classes alone, giving
             // 1150 as its first entry.
             std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 7);
             return int64_t{_Mob_WReadQ73GSMRamp(40000, kPowerClass, kTemp, kVolt, ramp.data(), kFile, kLine)};
         },
         .callText = "Mob_WReadQ73GSMRamp( wTopValue=40000, cPowerClass=200, eTemp=1(NormalTemp), "
                     "eVolt=2(HighVoltage), &pwRamp )",
         .answerText = "Mob_WReadQ73GSMRamp( *pwRamp=1150... ) = 0",
         .failedAnswer = "Mob_WReadQ73GSMRamp( *pwRamp=7... ) = 0xbffc19f7"},
        {.name = "_Mob_WReadQ73PCNRamp",
         .outside = "WReadQ73PCNRamp",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 7);
             return int64_t{_Mob_WReadQ73PCNRamp(40000, kPowerClass, kTemp, kVolt, ramp.data(), kFile, kLine)};
         },
         .callText = "Mob_WReadQ73PCNRamp( wTopValue=40000, cPowerClass=200, eTemp=1(NormalTemp), "
                     "eVolt=2(HighVoltage), &pwRamp )",
         .answerText = "Mob_WReadQ73PCNRamp( *pwRamp=1149... ) = 0",
         .failedAnswer = "Mob_WReadQ73PCNRamp( *pwRamp=7... ) = 0xbffc19f7"},
    };
}

using OneByte = int32_t (*)(int32_t, uint8_t, const char*, int32_t);
using TwoBytes = int32_t (*)(int32_t, uint8_t, uint8_t, const char*, int32_t);
using TwoOut = int32_t (*)(int32_t, uint8_t*, uint8_t*, const char*, int32_t);
using ThreeOut = int32_t (*)(int32_t, uint8_t*, uint8_t*, uint8_t*, const char*, int32_t);
using Refs = int32_t (*)(int32_t, uint16_t, uint16_t, const char*, int32_t);
using RefsOut = int32_t (*)(int32_t, uint16_t*, uint16_t*, const char*, int32_t);

// A one-byte operation called with 200; valueText is how its call line shows the byte.
OpRow oneByte(const std::string& name, OneByte operation, const std::string& valueText, uint8_t& (*stored)()) {
    // valueText must carry its own leading comma and closing parenthesis, since it goes straight
    // after "Handle=1(COM1)".
    return {.name = "_Mob_" + name,
            .outside = name,
            .call = [operation](int32_t s) { return int64_t{operation(s, 200, kFile, kLine)}; },
            .callText = "Mob_" + name + "( Handle=1(COM1)" + valueText + " Sess=1",
            .answerText = "Mob_" + name + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [stored] { EXPECT_EQ(stored(), 200); }};
}

// The GSM byte 200 and the PCN byte 150 are stored as an array of two in that order.
OpRow twoBytes(const std::string& name, TwoBytes operation, std::array<uint8_t, 2>& (*stored)()) {
    return {.name = "_Mob_" + name,
            .outside = name,
            .call = [operation](int32_t s) { return int64_t{operation(s, 200, 150, kFile, kLine)}; },
            .callText = "Mob_" + name + "( Handle=1(COM1), bGSMPWMValue=200, bPCNPWMValue=150) Sess=1",
            .answerText = "Mob_" + name + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [stored] { EXPECT_EQ(stored(), (std::array<uint8_t, 2>{200, 150})); }};
}

// The reads start from variables holding 7, 9 (and 11) and answer the phone's defaults.
OpRow twoOut(const std::string& name, TwoOut operation, const std::string& values) {
    // The answer text is passed in because each model answers its own defaults. The failure text
    // always shows the starting 7 and 9, left untouched.
    return {.name = "_Mob_" + name,
            .outside = name,
            .call = [operation](int32_t s) {
                uint8_t gsm = 7;
                uint8_t pcn = 9;
                return int64_t{operation(s, &gsm, &pcn, kFile, kLine)};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), &pbGSMPWMValue, &pbPCNPWMValue) Sess=1",
            .answerText = "Mob_" + name + "( " + values + " ) = 0",
            .failedAnswer = "Mob_" + name + "( *pbGSMPWMValue=7, *pbPCNPWMValue=9 ) = 0xbffc19f7",
            .sessionCheck = SessionCheck::NonZero};
}

// The third byte starts at 11 and is named bPCSPWMValue, without the pointer prefix the other two
// carry.
OpRow threeOut(const std::string& name, ThreeOut operation, const std::string& values) {
    return {.name = "_Mob_" + name,
            .outside = name,
            .call = [operation](int32_t s) {
                uint8_t gsm = 7;
                uint8_t pcn = 9;
                uint8_t pcs = 11;
                return int64_t{operation(s, &gsm, &pcn, &pcs, kFile, kLine)};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), &pbGSMPWMValue, &pbPCNPWMValue, &bPCSPWMValue) Sess=1",
            .answerText = "Mob_" + name + "( " + values + " ) = 0",
            .failedAnswer =
                "Mob_" + name + "( *pbGSMPWMValue=7, *pbPCNPWMValue=9, *bPCSPWMValue=11 ) = 0xbffc19f7",
            .sessionCheck = SessionCheck::NonZero};
}

// Temperature 25 and voltage 40000 are stored as a TxPwmRefs pair and compared as a whole.
OpRow refsWrite(const std::string& name, Refs operation, kestrun::TxPwmRefs& (*stored)()) {
    return {.name = "_Mob_" + name,
            .outside = name,
            .call = [operation](int32_t s) { return int64_t{operation(s, 25, 40000, kFile, kLine)}; },
            .callText = "Mob_" + name + "( Handle=1(COM1), RefTemp=25, RefVolt=40000) Sess=1",
            .answerText = "Mob_" + name + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [stored] { EXPECT_EQ(stored(), (kestrun::TxPwmRefs{25, 40000})); }};
}

// The reference reads' answer lines begin with the outside function's name.
OpRow refsRead(const std::string& name, RefsOut operation, const std::string& values) {
    // The answer line uses the bare name, for example "WReadF84TXPWMRefsFromZinlet( ... ) = 0",
    // while the call line keeps the Mob_ prefix.
    return {.name = "_Mob_" + name,
            .outside = name,
            .call = [operation](int32_t s) {
                uint16_t temp = 7;
                uint16_t volt = 9;
                return int64_t{operation(s, &temp, &volt, kFile, kLine)};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), &pRefTemp, &pRefVolt) Sess=1",
            .answerText = name + "( " + values + " ) = 0",
            .failedAnswer = name + "( *pRefTemp=7, *pRefVolt=9 ) = 0xbffc19f7",
            .sessionCheck = SessionCheck::NonZero};
}

// These accessors let the row builders take a plain function pointer, which a lambda capture can
// copy, to reach each model field.
uint8_t& txPwm() { return tx().txPwm; }
uint8_t& dr84PrechargeRampValue() { return tx().dr84PrechargeRampValue; }
std::array<uint8_t, 2>& zinletTxPwm() { return tx().zinletTxPwm; }
std::array<uint8_t, 2>& f84TxPwm() { return tx().f84TxPwm; }
kestrun::TxPwmRefs& f84Refs() { return tx().f84Refs; }
kestrun::TxPwmRefs& b96Refs() { return tx().b96Refs; }

// The reads answer values of the phone's own. The refs reads give voltage 3700 or 3800, not the
// 40000 the refs writers store.
std::vector<OpRow> txPwmRows() {
    return {
        oneByte("WSetTXPWM", _Mob_WSetTXPWM, ", bPercent=200)", txPwm),
        oneByte("WSetDR84PreChargeRampValue", _Mob_WSetDR84PreChargeRampValue, ", bPercent=200)",
                dr84PrechargeRampValue),
        twoBytes("WWriteTXPWMToZinlet", _Mob_WWriteTXPWMToZinlet, zinletTxPwm),
        twoBytes("WWriteF84TXPWMToZinlet", _Mob_WWriteF84TXPWMToZinlet, f84TxPwm),
        {.name = "_Mob_WWriteB96TXPWMToZinlet",
         .outside = "WWriteB96TXPWMToZinlet",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteB96TXPWMToZinlet(s, 200, 150, 100, kFile, kLine)}; },
         .callText = "Mob_WWriteB96TXPWMToZinlet( Handle=1(COM1), bGSMPWMValue=200, bPCNPWMValue=150, "
                     "bPCSPWMValue=100) Sess=1",
         .answerText = "Mob_WWriteB96TXPWMToZinlet() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(tx().b96TxPwm, (std::array<uint8_t, 3>{200, 150, 100})); }},
        twoOut("WReadTXPWMFromZinlet", _Mob_WReadTXPWMFromZinlet, "*pbGSMPWMValue=112, *pbPCNPWMValue=96"),
        twoOut("WReadF84TXPWMFromZinlet", _Mob_WReadF84TXPWMFromZinlet, "*pbGSMPWMValue=118, *pbPCNPWMValue=101"),
        threeOut("WReadB96TXPWMFromZinlet", _Mob_WReadB96TXPWMFromZinlet,
                 "*pbGSMPWMValue=121, *pbPCNPWMValue=104, *bPCSPWMValue=99"),
        threeOut("WReadDR84PreChargeRampValue", _Mob_WReadDR84PreChargeRampValue,
                 "*pbGSMPWMValue=40, *pbPCNPWMValue=44, *bPCSPWMValue=48"),
        refsWrite("WWriteF84TXPWMRefsToZinlet", _Mob_WWriteF84TXPWMRefsToZinlet, f84Refs),
        refsWrite("WWriteB96TXPWMRefsToZinlet", _Mob_WWriteB96TXPWMRefsToZinlet, b96Refs),
        refsRead("WReadF84TXPWMRefsFromZinlet", _Mob_WReadF84TXPWMRefsFromZinlet, "*pRefTemp=25, *pRefVolt=3700"),
        refsRead("WReadB96TXPWMRefsFromZinlet", _Mob_WReadB96TXPWMRefsFromZinlet, "*pRefTemp=25, *pRefVolt=3800"),
        {.name = "_Mob_WWriteF84GvestraTXPWMConstToZinlet",
         .outside = "WWriteF84GvestraTXPWMConstToZinlet",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteF84GvestraTXPWMConstToZinlet(s, 200, kFile, kLine)}; },
         .callText = "Mob_WWriteF84GvestraTXPWMConstToZinlet( Handle=1(COM1) ,bPaType=200 ) Sess=1",
         .answerText = "Mob_WWriteF84GvestraTXPWMConstToZinlet() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(tx().f84GvestraPaType, std::optional<uint8_t>{200}); }},
        {.name = "_Mob_WWriteT75TXPWMConstToZinlet",
         .outside = "WWriteT75TXPWMConstToZinlet",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteT75TXPWMConstToZinlet(s, 3, kFile, kLine)}; },
         .callText = "Mob_WWriteT75TXPWMConstToZinlet( Handle=1(COM1) ,bLoType=3 ) Sess=1",
         .answerText = "Mob_WWriteT75TXPWMConstToZinlet() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(tx().t75LoType, std::optional<uint8_t>{3}); }},
    };
}

// A block of size 3 with GSM values 1 to 9 and PCN values 11 to 19.
PrechargeBlock prechargeBlock() {
    // The first field is the size 3, followed by nine GSM values 1 to 9 and nine PCN values 11 to
    // 19.
    PrechargeBlock block{3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {11, 12, 13, 14, 15, 16, 17, 18, 19}};
    return block;
}

// emplace replaces any block left by an earlier row, and the bytes are then copied over. This
// relies on the driver's PrechargeBlock and the model's KestrunPrechargeBlock having the same
// size, which the static_assert checks at build time.
void storePrechargeBlock() {
    const PrechargeBlock block = prechargeBlock();
    KestrunPrechargeBlock& stored = tx().prechargeBlock.emplace();
    static_assert(sizeof stored == sizeof block);
    std::memcpy(&stored, &block, sizeof block);
}

// Precharge rows store through storePrechargeBlock, and the other settings each check one model
// field.
std::vector<OpRow> settingRows() {
    return {
        {.name = "_Mob_WWritePrechargeBlockToZinlet",
         .outside = "WWritePrechargeBlockToZinlet",
         .call = [](int32_t s) {
             // The block goes on the heap at exactly its own size, so a write that moves more than
             // one block leaves the allocation.
             const auto block = std::make_unique<PrechargeBlock>(prechargeBlock());
             return int64_t{_Mob_WWritePrechargeBlockToZinlet(s, block.get(), kFile, kLine)};
         },
         .callText = "Mob_WWritePrechargeBlockToZinlet(Handle=1(COM1), &pPrechargeBlock ) Sess=1",
         .answerText = "Mob_WWritePrechargeBlockToZinlet( *pPrechargeBlock ) = 0",
         .verify = [] {
             ASSERT_TRUE(tx().prechargeBlock.has_value());
             const PrechargeBlock expected = prechargeBlock();
             // The comparison is bytewise over the whole block, so the stored copy must match
             // field for field, padding included.
             EXPECT_EQ(std::memcmp(&*tx().prechargeBlock, &expected, sizeof expected), 0);
         }},
        {.name = "_Mob_WReadPrechargeBlockFromZinlet",
         .outside = "WReadPrechargeBlockFromZinlet",
         .prepare = storePrechargeBlock,
         .call = [](int32_t s) {
             // make_unique value-initialises the block, so it starts all zero before the read
             // fills it.
             const auto block = std::make_unique<PrechargeBlock>();
             return int64_t{_Mob_WReadPrechargeBlockFromZinlet(s, block.get(), kFile, kLine)};
         },
         .callText = "Mob_WReadPrechargeBlockFromZinlet(Handle=1(COM1), &pPrechargeBlock ) Sess=1",
         .answerText = "Mob_WReadPrechargeBlockFromZinlet( *pPrechargeBlock ) = 0"},
        {.name = "_Mob_WCorrectJ73PrechargeBlock",
         .outside = "WCorrectJ73PrechargeBlock",
         .prepare = storePrechargeBlock,
         .call = [](int32_t s) { return int64_t{_Mob_WCorrectJ73PrechargeBlock(s, kFile, kLine)}; },
         .callText = "Mob_WCorrectJ73PrechargeBlock(Handle=1(COM1)) Sess=1",
         .answerText = "Mob_WCorrectJ73PrechargeBlock( ) = 0"},
        {.name = "_Mob_WSetPaComp",
         .outside = "WSetPaComp",
         .call = [](int32_t s) { return int64_t{_Mob_WSetPaComp(s, 1, kFile, kLine)}; },
         .callText = "Mob_WSetPaComp( Handle=1(COM1), eState=1(PaCompOn) ) Sess=1",
         .answerText = "Mob_WSetPaComp() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(tx().paComp, 1); }},
        {.name = "_Mob_WSetTxProgrammingWord",
         .outside = "WSetTxProgrammingWord",
         .call = [](int32_t s) { return int64_t{_Mob_WSetTxProgrammingWord(s, 65535, kFile, kLine)}; },
         .callText = "Mob_WSetTxProgrammingWord( Handle=1(COM1), wTxProg=65535 ) Sess=1",
         .answerText = "Mob_WSetTxProgrammingWord() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(tx().txProgrammingWord, std::optional<uint16_t>{65535}); }},
        {.name = "_Mob_WPowerSwitch",
         .outside = "WPowerSwitch",
         .call = [](int32_t s) { return int64_t{_Mob_WPowerSwitch(s, 9, 1, kFile, kLine)}; },
         .callText = "Mob_WPowerSwitch( Handle=1(COM1), eservModeStates=9(servModePowerOff), eState=1(Off) ) Sess=1",
         .answerText = "Mob_WPowerSwitch() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(tx().powerSwitch, (std::map<int32_t, int32_t>{{9, 1}})); }},
    };
}

// What the writers and settings hand the phone, as its call log shows it.
std::map<std::string, std::string> bidLogLines() {
    // All three index bids send the same counting bytes from 30, so one logged string serves the
    // three log lines.
    const std::string window = logged(counting<uint8_t>(MOB_INDEX_BID_SIZE, 30));
    return {
        {"_Mob_WSetRampBid", "WSetRampBid(1, " + logged(counting<uint16_t>(MOB_WORD_RAMP_SIZE, 40000)) + ")"},
        {"_Mob_WSetH73NIndexRampBid", "WSetH73NIndexRampBid(1, " + window + ")"},
        {"_Mob_WSetF84IndexRampBid", "WSetF84IndexRampBid(1, " + window + ")"},
        {"_Mob_WSetB96IndexRampBid", "WSetB96IndexRampBid(1, " + window + ")"},
        {"_Mob_WSetJ73RampBid", "WSetJ73RampBid(1, 1, 200, 16, 50000, " + logged(counting<uint16_t>(16, 100)) + ", " +
                                    logged(counting<uint16_t>(16, 200)) + ")"},
        {"_Mob_WCalculateNormalizedRamp",
         "WCalculateNormalizedRamp(2048, " + logged(counting<uint16_t>(MOB_WORD_RAMP_SIZE, 840)) + ")"},
        {"_Mob_WCalculateBlockRamp", "WCalculateBlockRamp(2048, " + logged(counting<uint16_t>(MOB_WORD_RAMP_SIZE, 420)) + ")"},
    };
}

// Each entry gives the call's arguments in call order. Reads log their inputs only, not their
// output pointers.
std::map<std::string, std::string> q73LogLines() {
    return {
        {"_Mob_WSetQ73GSMRamp", "WSetQ73GSMRamp(1, 200, 1, 2, 40000)"},
        {"_Mob_WSetQ73PCNRamp", "WSetQ73PCNRamp(1, 200, 1, 2, 40000)"},
        {"_Mob_WSetKeyValueRamp", "WSetKeyValueRamp(1, 65535)"},
        {"_Mob_WWriteQ73RampToZinlet", "WWriteQ73RampToZinlet(1, 1, 200, 1, 2, 40000)"},
        {"_Mob_WReadQ73RampFromZinlet", "WReadQ73RampFromZinlet(1, 1, 200, 1, 2)"},
        {"_Mob_WReadQ73GSMRamp", "WReadQ73GSMRamp(40000, 200, 1, 2)"},
    };
}

// Writes log handle 1 followed by the values sent, in the order they are passed.
std::map<std::string, std::string> txPwmLogLines() {
    return {
        {"_Mob_WSetTXPWM", "WSetTXPWM(1, 200)"},
        {"_Mob_WSetDR84PreChargeRampValue", "WSetDR84PreChargeRampValue(1, 200)"},
        {"_Mob_WWriteTXPWMToZinlet", "WWriteTXPWMToZinlet(1, 200, 150)"},
        {"_Mob_WWriteF84TXPWMToZinlet", "WWriteF84TXPWMToZinlet(1, 200, 150)"},
        {"_Mob_WWriteB96TXPWMToZinlet", "WWriteB96TXPWMToZinlet(1, 200, 150, 100)"},
        {"_Mob_WWriteF84TXPWMRefsToZinlet", "WWriteF84TXPWMRefsToZinlet(1, 25, 40000)"},
        {"_Mob_WWriteB96TXPWMRefsToZinlet", "WWriteB96TXPWMRefsToZinlet(1, 25, 40000)"},
        {"_Mob_WWriteF84GvestraTXPWMConstToZinlet", "WWriteF84GvestraTXPWMConstToZinlet(1, 200)"},
        {"_Mob_WWriteT75TXPWMConstToZinlet", "WWriteT75TXPWMConstToZinlet(1, 3)"},
    };
}

// The block is logged as 16-bit words, so its size is divided by 2, and the bytes come out as the
// host holds them.
std::map<std::string, std::string> settingLogLines() {
    const PrechargeBlock block = prechargeBlock();
    const auto* words = reinterpret_cast<const uint16_t*>(&block);
    return {
        {"_Mob_WWritePrechargeBlockToZinlet", "WWritePrechargeBlockToZinlet(1, " +
                                                  logged(std::vector<uint16_t>(words, words + sizeof block / 2)) + ")"},
        {"_Mob_WSetPaComp", "WSetPaComp(1, 1)"},
        {"_Mob_WSetTxProgrammingWord", "WSetTxProgrammingWord(1, 65535)"},
        {"_Mob_WPowerSwitch", "WPowerSwitch(1, 9, 1)"},
    };
}

}  // namespace

HALVAR_CONTRACT_ROWS(TxIndexRamps, indexRampRows());
HALVAR_CONTRACT_ROWS(TxKeyValues, keyValueRows());
// Rows from these four builders get their log checks here through reachingAll. The ramp and key
// value writers carry theirs already.
HALVAR_CONTRACT_ROWS(TxRampBids, reachingAll(rampBidRows(), bidLogLines()));
HALVAR_CONTRACT_ROWS(TxQ73Ramps, reachingAll(q73Rows(), q73LogLines()));
HALVAR_CONTRACT_ROWS(TxPwm, reachingAll(txPwmRows(), txPwmLogLines()));
HALVAR_CONTRACT_ROWS(TxSettings, reachingAll(settingRows(), settingLogLines()));

}  // namespace halvar::test::contract

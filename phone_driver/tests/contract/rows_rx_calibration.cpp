// Contract rows of the receiver, synthesizer and modulator calibration: AGC writers, gain
// deviation, power measurements, IQ values, frequency control and channels, timing and the
// Conexant settings.

#include "contract/operation_contract.hpp"
#include "halvar_rx_calibration.h"
#include "kestrun_model.hpp"

#include <cstring>
#include <string>
#include <vector>

namespace halvar::test::contract {
namespace {

// Every verify lambda in this file reads its expectations through this accessor, so each check
// looks at the rxCalibration member of the object that kestrun::phone() returns.
kestrun::RxCalibrationState& phoneRx() { return kestrun::phone().rxCalibration; }

// A record whose byte n is n + 1 (mod 256), so that every list and offset shows.
AGCData countingRecord() {
    // The cast to uint8_t wraps the count. Byte 0 holds 1, byte 13 holds 14, and byte 255 holds 0.
    // Because neighbouring bytes always differ, a writer that shifts, drops or repeats part of the
    // record produces a visibly different byte sequence.
    AGCData record;
    // sizeof(record.bytes) fills the whole buffer. The verify lambdas then compare only the
    // leading recordSize bytes.
    for (size_t n = 0; n < sizeof(record.bytes); ++n) record.bytes[n] = static_cast<uint8_t>(n + 1);
    return record;
}

using AgcWriter = int32_t (*)(int32_t, const AGCData*, const char*, int32_t);

// Builds one row per AGC flash writer. The call hands the writer a counting record, and verify
// expects the model to hold exactly the first recordSize bytes under the key outside. A writer
// that stores too many or too few bytes fails because the vector lengths differ, not only their
// contents.
OpRow agcRow(const std::string& name, AgcWriter writer, size_t recordSize) {
    // substr(5) removes the five-character "_Mob_" prefix, and the result is also the key verify
    // looks up in agcRecords. substr(1) below removes only the leading underscore for the logged
    // call and answer texts.
    const std::string outside = name.substr(5);  // "_Mob_WWrite..." -> "WWrite..."
    return {.name = name,
            .outside = outside,
            .call = [writer](int32_t s) {
                // The record lives only for the duration of this lambda, so the writer sees a
                // pointer that is valid just during its own call.
                const AGCData record = countingRecord();
                return int64_t{writer(s, &record, kFile, kLine)};
            },
            .callText = name.substr(1) + "( Handle=1(COM1), &pAGCData ) Sess=1",
            .answerText = name.substr(1) + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [outside, recordSize] {
                // Verify rebuilds the same pattern instead of capturing the one the call used,
                // because that record no longer exists when verify runs.
                const AGCData record = countingRecord();
                // at() throws if the writer stored nothing under that key, so a missing record
                // fails the row instead of being compared against an empty vector.
                EXPECT_EQ(phoneRx().agcRecords.at(outside),
                          std::vector<uint8_t>(record.bytes, record.bytes + recordSize));
            }};
}

// The third argument is the expected stored length. It is 158 for the plain, H73N and F84
// dual-band writers, 234 for both B97 writers, and 230 for the three B96 writers and DR84Jv. It is
// 206 for DR84 triple-band and VR84, and 384 for both quadro-band writers.
std::vector<OpRow> agcRows() {
    return {
        agcRow("_Mob_WWriteDualBandAGCDataToFlash", _Mob_WWriteDualBandAGCDataToFlash, 158),
        agcRow("_Mob_WWriteH73NDualBandAGCDataToFlash", _Mob_WWriteH73NDualBandAGCDataToFlash, 158),
        agcRow("_Mob_WWriteF84DualBandAGCDataToFlash", _Mob_WWriteF84DualBandAGCDataToFlash, 158),
        agcRow("_Mob_WWriteB97DualBandAGCDataToFlash", _Mob_WWriteB97DualBandAGCDataToFlash, 234),
        agcRow("_Mob_WWriteB97DualBandStaticAGCDataToFlash", _Mob_WWriteB97DualBandStaticAGCDataToFlash, 234),
        agcRow("_Mob_WWriteB96TripleBandAGCDataToFlash", _Mob_WWriteB96TripleBandAGCDataToFlash, 230),
        agcRow("_Mob_WWriteB96KvHitTriBandAGCDataToFlash", _Mob_WWriteB96KvHitTriBandAGCDataToFlash, 230),
        agcRow("_Mob_WWriteB96ZvTriBandAGCDataToFlash", _Mob_WWriteB96ZvTriBandAGCDataToFlash, 230),
        agcRow("_Mob_WWriteDR84TripleBandAGCDataToFlash", _Mob_WWriteDR84TripleBandAGCDataToFlash, 206),
        agcRow("_Mob_WWriteDR84JvTriBandAGCDataToFlash", _Mob_WWriteDR84JvTriBandAGCDataToFlash, 230),
        agcRow("_Mob_WWriteVR84DualBandAGCDataToFlash", _Mob_WWriteVR84DualBandAGCDataToFlash, 206),
        agcRow("_Mob_WWriteQuadroBandAGCDataToFlash", _Mob_WWriteQuadroBandAGCDataToFlash, 384),
        agcRow("_Mob_WWriteQuadroBandAGCBlock96ToFlash", _Mob_WWriteQuadroBandAGCBlock96ToFlash, 384),
    };
}

// ---- Gain deviation ----

using ListWriter = int32_t (*)(int32_t, const GainDependenceList*, const char*, int32_t);
using TableReader = int32_t (*)(double*, int32_t, const char*, int32_t);
using ValueReader = int32_t (*)(double*, int32_t, int32_t, const char*, int32_t);

// Builds a row for gain-dependence list writers. Only entries 0 and 40 are set, to -125 and 250,
// and verify expects both values back in the model's list stored under outside. The negative entry
// shows whether the sign survives the write.
OpRow listRow(const std::string& name, ListWriter writer) {
    const std::string outside = name.substr(5);
    return {.name = name,
            .outside = outside,
            .call = [writer](int32_t s) {
                // Value-initialising with {} zeroes every other entry, so only the two chosen
                // positions carry data.
                GainDependenceList list{};
                list.values[0] = -125;
                list.values[40] = 250;
                return int64_t{writer(s, &list, kFile, kLine)};
            },
            .callText = name.substr(1) + "( Handle=1(COM1), &GainDependenceList ) Sess=1",
            .answerText = name.substr(1) + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [outside] {
                // at() fails the row when the writer left no list under the key outside.
                const KestrunGainDependenceList& list = phoneRx().gain.dependenceLists.at(outside);
                EXPECT_EQ(list.values[0], -125);
                EXPECT_EQ(list.values[40], 250);
            }};
}

// A table reader at temperature index 2: the first value is the model's base less 2.5.
OpRow tableRow(const std::string& name, TableReader reader, const std::string& callText,
               const std::string& answerForm, const std::string& firstValue) {
    // The reader takes no session handle, so the row uses Frame::NoSession. Every table slot
    // starts at -99.0, which is why failedAnswer shows -99.00 when the reader writes nothing. For
    // example, pdTableRow with "_Mob_WReadH73NGainDevPgcIndex" and "-0.50" expects the answer
    // "Mob_WReadH73NGainDevPgcIndex( *pdData=-0.50... ) = 0".
    return {.name = name,
            .outside = name.substr(5),
            .frame = Frame::NoSession,
            .call = [reader](int32_t) {
                // The buffer is sized by MOB_GAIN_DEV_TABLE_SIZE, the same constant the project-16
                // row uses for its table.
                double table[MOB_GAIN_DEV_TABLE_SIZE];
                for (double& value : table) value = -99.0;
                // The lambda ignores its session argument and passes only the table, temperature
                // index 2 and the location constants.
                return int64_t{reader(table, 2, kFile, kLine)};
            },
            .callText = callText,
            .answerText = answerForm + firstValue + "... ) = 0",
            .failedAnswer = answerForm + "-99.00... ) = 0xbffc19f7"};
}

// pdTableRow and pwTableRow differ only in logged text. The pd form has a space after "(" in the
// answer and before ")" in the call, and the pw form has neither. Both spellings are kept verbatim
// in the expected strings.
OpRow pdTableRow(const std::string& name, TableReader reader, const std::string& firstValue) {
    return tableRow(name, reader, name.substr(1) + "( &pdData, temp_index_a=2 )", name.substr(1) + "( *pdData=",
                    firstValue);
}
// Uses the same table call as pdTableRow, with the pwData parameter names and the tighter spacing.
OpRow pwTableRow(const std::string& name, TableReader reader, const std::string& firstValue) {
    return tableRow(name, reader, name.substr(1) + "( &pwData, temp_index_a=2)", name.substr(1) + "(*pwData=",
                    firstValue);
}

// A value reader at temperature index 2 and PGC index 24: the model's base plus 0.5.
OpRow valueRow(const std::string& name, ValueReader reader, const std::string& shown) {
    // The output starts at -1.0, so a reader that writes nothing yields failedAnswer with
    // -1.000000. The success text prints the value with six decimals and a " dB" suffix, as in
    // "*pgc_value=2.500000 dB".
    return {.name = name,
            .outside = name.substr(5),
            .frame = Frame::NoSession,
            .call = [reader](int32_t) {
                double value = -1.0;
                // Arguments 2 and 24 are the temperature and PGC indices that callText names
                // temp_index_a and pgc_index_a.
                return int64_t{reader(&value, 2, 24, kFile, kLine)};
            },
            .callText = name.substr(1) + "( &pgc_value, temp_index_a=2, pgc_index_a=24 )",
            .answerText = name.substr(1) + "( *pgc_value=" + shown + " dB ) = 0",
            .failedAnswer = name.substr(1) + "( *pgc_value=-1.000000 dB ) = 0xbffc19f7"};
}

// The expected numbers follow the two rules noted above: index reader first value is base less
// 2.5, and value reader result is base plus 0.5. For H73N, -0.50 and 2.500000 both give base 2.
// Q73Bright has base 1, and F84Bright, F84Durvix, B96Zv and DR84 have bases 3, 4, 5 and 6, each
// giving one first value and one value.
std::vector<OpRow> gainRows() {
    return {
        listRow("_Mob_WWriteH73NGainDevPgcDataToFlash", _Mob_WWriteH73NGainDevPgcDataToFlash),
        listRow("_Mob_WWriteF84GainDevPgcDataToFlash", _Mob_WWriteF84GainDevPgcDataToFlash),
        listRow("_Mob_WWriteB96GainDevPgcDataToFlash", _Mob_WWriteB96GainDevPgcDataToFlash),
        pdTableRow("_Mob_WReadQ73BrightGainDevPgcIndex", _Mob_WReadQ73BrightGainDevPgcIndex, "-1.50"),
        pdTableRow("_Mob_WReadH73NGainDevPgcIndex", _Mob_WReadH73NGainDevPgcIndex, "-0.50"),
        pdTableRow("_Mob_WReadF84BrightGainDevPgcIndex", _Mob_WReadF84BrightGainDevPgcIndex, "0.50"),
        pdTableRow("_Mob_WReadF84DurvixGainDevPgcIndex", _Mob_WReadF84DurvixGainDevPgcIndex, "1.50"),
        pwTableRow("_Mob_WReadB96ZvGainDevPgcIndex", _Mob_WReadB96ZvGainDevPgcIndex, "2.50"),
        pwTableRow("_Mob_WReadDR84GainDevPgcIndex", _Mob_WReadDR84GainDevPgcIndex, "3.50"),
        valueRow("_Mob_WReadH73NGainDevPgcValue", _Mob_WReadH73NGainDevPgcValue, "2.500000"),
        valueRow("_Mob_WReadF84BrightGainDevPgcValue", _Mob_WReadF84BrightGainDevPgcValue, "3.500000"),
        valueRow("_Mob_WReadF84DurvixGainDevPgcValue", _Mob_WReadF84DurvixGainDevPgcValue, "4.500000"),
        valueRow("_Mob_WReadB96ZvGainDevPgcValue", _Mob_WReadB96ZvGainDevPgcValue, "5.500000"),
        valueRow("_Mob_WReadDR84GainDevPgcValue", _Mob_WReadDR84GainDevPgcValue, "6.500000"),
        // Hardware project 16: base 1.
        {.name = "_Mob_WReadGainDevPgcIndex",
         .outside = "WReadGainDevPgcIndex",
         .call = [](int32_t s) {
             // Unlike tableRow, this reader takes the session and a hardware project. The same
             // -99.0 fill makes a silent failure show -99.00.
             double table[MOB_GAIN_DEV_TABLE_SIZE];
             for (double& value : table) value = -99.0;
             // Project 16 has base 1, so the first value is 1 - 2.5 = -1.50, which the answer text
             // expects.
             return int64_t{_Mob_WReadGainDevPgcIndex(s, 16, table, 2, kFile, kLine)};
         },
         .callText = "Mob_WReadGainDevPgcIndex(Handle=1(COM1), EHwProject=16(HW_KENNUNG_R4X_FAMILY) &pgc_value, "
                     "temp_index_a=2)",
         .answerText = "Mob_WReadGainDevPgcIndex(*pgc_value=-1.50... ) = 0",
         .failedAnswer = "Mob_WReadGainDevPgcIndex(*pgc_value=-99.00... ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero,
         .linkTested = false},
        {.name = "_Mob_WReadGainDevPgcValue",
         .outside = "WReadGainDevPgcValue",
         .call = [](int32_t s) {
             double value = -1.0;
             // With the same base 1, the value is 1 + 0.5 = 1.50. This row prints two decimals, so
             // its failure text reads -1.00 rather than the six-decimal form that valueRow uses.
             return int64_t{_Mob_WReadGainDevPgcValue(s, 16, &value, 2, 24, kFile, kLine)};
         },
         .callText = "Mob_WReadGainDevPgcValue(Handle=1(COM1), EHwProject=16(HW_KENNUNG_R4X_FAMILY) &pgc_value, "
                     "temp_index_a=2, pgc_index_a=24)",
         .answerText = "Mob_WReadGainDevPgcValue(*pgc_value=1.50... ) = 0",
         .failedAnswer = "Mob_WReadGainDevPgcValue(*pgc_value=-1.00... ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero,
         .linkTested = false},
        {.name = "_Mob_WCalculateQ73BrghtGainDevPgc",
         .outside = "WCalculateQ73BrghtGainDevPgc",
         .call = [](int32_t s) {
             // The counting record makes byte 13 hold 14, which is the value verify expects in
             // gainPgcOff[13]. The arguments 2 and 10 are the iTemp and iPGC values that verify
             // expects back as temp and pgc.
             AGCData record = countingRecord();
             return int64_t{_Mob_WCalculateQ73BrghtGainDevPgc(s, &record, 2, 10, kFile, kLine)};
         },
         .callText = "Mob_WCalculateQ73BrghtGainDevPgc( Handle=1(COM1), &pAGCData, iTemp=2, iPGC=10 ) Sess=1",
         .answerText = "Mob_WCalculateQ73BrghtGainDevPgc() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             const auto& calculation = phoneRx().gain.lastQ73Calculation;
             // ASSERT_TRUE ends the lambda before the optional is dereferenced, so an empty
             // lastQ73Calculation fails cleanly instead of dereferencing an empty optional.
             ASSERT_TRUE(calculation.has_value());
             EXPECT_EQ(calculation->gainPgcOff[13], 14);
             EXPECT_EQ(calculation->temp, 2);
             EXPECT_EQ(calculation->pgc, 10);
         }},
    };
}

// ---- Power measurements ----

using PowerReader = int32_t (*)(int32_t, uint8_t, uint16_t*, double*, const char*, int32_t);

// callNames, valueName and rmsName are separate because each function logs its own parameter
// spellings; for example, the base function prints "*prmsdb" in lower case. On success the model
// supplies 3520 and -64.250000 dBm. The starting values 7 and 1.5 are what the failure text shows
// when nothing is written.
OpRow powerRow(const std::string& name, PowerReader reader, const std::string& callNames,
               const std::string& valueName, const std::string& rmsName) {
    const std::string answer = name.substr(1) + "( " + valueName + "=";
    return {.name = name,
            .outside = name.substr(5),
            .call = [reader](int32_t s) {
                uint16_t value = 7;
                double rms = 1.5;
                // The measurement count 10 travels as a uint8_t, and verify expects the model to
                // have recorded it as lastMeasurements.
                return int64_t{reader(s, 10, &value, &rms, kFile, kLine)};
            },
            .callText = name.substr(1) + "( Handle=1(COM1), measurements=10, " + callNames + " ) Sess=1",
            .answerText = answer + "3520, " + rmsName + "=-64.250000(dBm) ) = 0",
            .failedAnswer = answer + "7, " + rmsName + "=1.500000(dBm) ) = 0xbffc19f7",
            .verify = [] { EXPECT_EQ(phoneRx().power.lastMeasurements, 10); }};
}

std::vector<OpRow> powerRows() {
    return {
        powerRow("_Mob_WGetPowerValues", _Mob_WGetPowerValues, "&Value, &rmsdB", "*pvalue", "*prmsdb"),
        powerRow("_Mob_WGetH73NPowerValues", _Mob_WGetH73NPowerValues, "&pvalue, &prmsdB", "*pvalue", "*prmsdB"),
        powerRow("_Mob_WGetF84PowerValues", _Mob_WGetF84PowerValues, "&pvalue, &prmsdB", "*pvalue", "*prmsdB"),
        powerRow("_Mob_WGetB96PowerValues", _Mob_WGetB96PowerValues, "&value, &rmsdB", "*value", "*rmsdB"),
        powerRow("_Mob_WGetT75PowerValues", _Mob_WGetT75PowerValues, "&pvalue, &prmsdB", "*pvalue", "*prmsdB"),
    };
}

// ---- IQ offsets, means and drift ----

using TwoBandWriter = int32_t (*)(int32_t, int16_t, int16_t, int16_t, int16_t, uint8_t, uint8_t, const char*, int32_t);
using TwoBandReader = int32_t (*)(int32_t, int16_t*, int16_t*, int16_t*, int16_t*, uint8_t*, uint8_t*, const char*,
                                  int32_t);

// Builds rows for writers with GSM and PCN offset pairs and two amplitudes, checked in the record
// stored under variant. The values -300 and 300 need more than eight bits, and amplitude 200 is
// above 127. A narrowing or sign slip on the way to the model therefore changes the stored
// numbers.
OpRow twoBandWriterRow(const std::string& name, TwoBandWriter writer, const std::string& variant) {
    return {.name = name,
            .outside = name.substr(5),
            .call = [writer](int32_t s) { return int64_t{writer(s, -5, 7, -300, 300, 200, 10, kFile, kLine)}; },
            .callText = name.substr(1) +
                        "( Handle=1(COM1), sGSMIOffset=-5, sGSMQOffset=7, sPCNIOffset=-300, sPCNQOffset=300, "
                        "bIAmplitude=200, bQAmplitude=10 ) Sess=1",
            .answerText = name.substr(1) + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [variant] {
                const kestrun::IqOffsetRecord& record = phoneRx().iq.stored.at(variant);
                // Only four offsets are supplied here, so the last two of the six slots must stay
                // 0. The B96 row below is the one that fills all six.
                EXPECT_EQ(record.offsets, (std::array<int16_t, 6>{-5, 7, -300, 300, 0, 0}));
                EXPECT_EQ(record.iAmplitude, 200);
                EXPECT_EQ(record.qAmplitude, 10);
            }};
}

OpRow twoBandReaderRow(const std::string& name, TwoBandReader reader, const std::string& values) {
    const std::string answer = name.substr(1) + "( *psGSMIOffset=";
    return {.name = name,
            .outside = name.substr(5),
            .call = [reader](int32_t s) {
                // Every output starts at 99, the number the failure text expects in all six places
                // when the reader writes nothing.
                int16_t offsets[4] = {99, 99, 99, 99};
                uint8_t amplitudes[2] = {99, 99};
                return int64_t{reader(s, &offsets[0], &offsets[1], &offsets[2], &offsets[3], &amplitudes[0],
                                      &amplitudes[1], kFile, kLine)};
            },
            .callText = name.substr(1) +
                        "( Handle=1(COM1), &psGSMIOffset, &psGSMQOffset, &psPCNIOffset, &psPCNQOffset, "
                        "&pbIAmplitude, &pbQAmplitude ) Sess=1",
            .answerText = answer + values + ") = 0",
            .failedAnswer = answer +
                            "99, *psGSMQOffset=99, *psPCNIOffset=99, *psPCNQOffset=99, *pbIAmplitude=99, "
                            "*pbQAmplitude=99) = 0xbffc19f7",
            .sessionCheck = SessionCheck::NonZero};
}

// Writers are checked through the model's stored records, while readers are checked only by their
// answer texts against fixed model values such as -12 and 128.
std::vector<OpRow> iqRows() {
    return {
        twoBandWriterRow("_Mob_WWriteIQOffsetAmplToZinlet", _Mob_WWriteIQOffsetAmplToZinlet, ""),
        twoBandWriterRow("_Mob_WWriteF84IQOffsetAmplToZinlet", _Mob_WWriteF84IQOffsetAmplToZinlet, "F84"),
        {.name = "_Mob_WWriteB96IQOffsetAmplToZinlet",
         .outside = "WWriteB96IQOffsetAmplToZinlet",
         .call = [](int32_t s) {
             // The six offsets run GSM I/Q, PCN I/Q, then PCS I/Q, followed by the two amplitudes,
             // and verify expects them in that same order in the offsets array.
             return int64_t{_Mob_WWriteB96IQOffsetAmplToZinlet(s, -1, 2, -3, 4, -5, 6, 70, 80, kFile, kLine)};
         },
         .callText = "Mob_WWriteB96IQOffsetAmplToZinlet( Handle=1(COM1), sGSMIOffset=-1, sGSMQOffset=2, "
                     "sPCNIOffset=-3, sPCNQOffset=4, sPCSIOffset=-5, sPCSQOffset=6, bIAmplitude=70, "
                     "bQAmplitude=80 ) Sess=1",
         .answerText = "Mob_WWriteB96IQOffsetAmplToZinlet() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             const kestrun::IqOffsetRecord& record = phoneRx().iq.stored.at("B96");
             EXPECT_EQ(record.offsets, (std::array<int16_t, 6>{-1, 2, -3, 4, -5, 6}));
             EXPECT_EQ(record.iAmplitude, 70);
             EXPECT_EQ(record.qAmplitude, 80);
         }},
        {.name = "_Mob_WWriteH73NIQOffsetAmplToZinlet",
         .outside = "WWriteH73NIQOffsetAmplToZinlet",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteH73NIQOffsetAmplToZinlet(s, -5, 3, 90, 91, kFile, kLine)}; },
         .callText = "Mob_WWriteH73NIQOffsetAmplToZinletHandle=1(COM1), wIOffset=-5, wQOffset=3, bIAmplitude=90, "
                     "bQAmplitude=91 ) Sess=1",
         .answerText = "Mob_WWriteH73NIQOffsetAmplToZinlet() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // H73N passes a single I/Q pair, so only the first two offset slots are checked.
             const kestrun::IqOffsetRecord& record = phoneRx().iq.stored.at("H73N");
             EXPECT_EQ(record.offsets[0], -5);
             EXPECT_EQ(record.offsets[1], 3);
             EXPECT_EQ(record.iAmplitude, 90);
             EXPECT_EQ(record.qAmplitude, 91);
         }},
        twoBandReaderRow("_Mob_WReadIQOffsetAmplFromZinlet", _Mob_WReadIQOffsetAmplFromZinlet,
                         "-12, *psGSMQOffset=9, *psPCNIOffset=-20, *psPCNQOffset=15, *pbIAmplitude=128, "
                         "*pbQAmplitude=126"),
        twoBandReaderRow("_Mob_WReadF84IQOffsetAmplFromZinlet", _Mob_WReadF84IQOffsetAmplFromZinlet,
                         "-8, *psGSMQOffset=6, *psPCNIOffset=-14, *psPCNQOffset=11, *pbIAmplitude=130, "
                         "*pbQAmplitude=124"),
        {.name = "_Mob_WReadB96IQOffsetAmplFromZinlet",
         .outside = "WReadB96IQOffsetAmplFromZinlet",
         .call = [](int32_t s) {
             // The B96 reader fills six offsets and two amplitudes. Each output starts at 99 so
             // untouched values show up in the failure text.
             int16_t o[6] = {99, 99, 99, 99, 99, 99};
             uint8_t a[2] = {99, 99};
             return int64_t{_Mob_WReadB96IQOffsetAmplFromZinlet(s, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &a[0],
                                                                &a[1], kFile, kLine)};
         },
         .callText = "Mob_WReadB96IQOffsetAmplFromZinlet( Handle=1(COM1), &psGSMIOffset, &psGSMQOffset, "
                     "&psPCNIOffset, &psPCNQOffset, &psPCSIOffset, &psPCSQOffset, &pbIAmplitude, &pbQAmplitude ) "
                     "Sess=1",
         .answerText = "Mob_WReadB96IQOffsetAmplFromZinlet( *psGSMIOffset=-10, *psGSMQOffset=7, *psPCNIOffset=-18, "
                       "*psPCNQOffset=13, *psPCSIOffset=-22, *psPCSQOffset=17, *pbIAmplitude=127, "
                       "*pbQAmplitude=129) = 0",
         .failedAnswer = "Mob_WReadB96IQOffsetAmplFromZinlet( *psGSMIOffset=99, *psGSMQOffset=99, "
                         "*psPCNIOffset=99, *psPCNQOffset=99, *psPCSIOffset=99, *psPCSQOffset=99, "
                         "*pbIAmplitude=99, *pbQAmplitude=99) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WReadH73NIQOffsetAmplFromZinlet",
         .outside = "WReadH73NIQOffsetAmplFromZinlet",
         .call = [](int32_t s) {
             // The H73N reader returns just one offset pair plus the two amplitudes.
             int16_t o[2] = {99, 99};
             uint8_t a[2] = {99, 99};
             return int64_t{_Mob_WReadH73NIQOffsetAmplFromZinlet(s, &o[0], &o[1], &a[0], &a[1], kFile, kLine)};
         },
         .callText = "Mob_WReadH73NIQOffsetAmplFromZinletHandle=1(COM1), &pwIOffset, &pwQOffset, &pbIAmplitude, "
                     "&pbQAmplitude ) Sess=1",
         .answerText = "Mob_WReadH73NIQOffsetAmplFromZinlet( pwIOffset=-6, *pwQOffset=4, *pbIAmplitude=125, "
                       "*pbQAmplitude=131) = 0",
         .failedAnswer = "Mob_WReadH73NIQOffsetAmplFromZinlet( pwIOffset=99, *pwQOffset=99, *pbIAmplitude=99, "
                         "*pbQAmplitude=99) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WGetIQMeanValues",
         .outside = "WGetIQMeanValues",
         .call = [](int32_t s) {
             // Both outputs start at 99. On success the model reports the signed means -2 and 4
             // for burst 1.
             int16_t i = 99;
             int16_t q = 99;
             return int64_t{_Mob_WGetIQMeanValues(s, 1, &i, &q, kFile, kLine)};
         },
         .callText = "Mob_WGetIQMeanValues( Handle=1(COM1), bWhichBurst=1, &IValue, &QValue ) Sess=1",
         .answerText = "Mob_WGetIQMeanValues( *IValue=-2, *QValue=4) = 0",
         .failedAnswer = "Mob_WGetIQMeanValues( *IValue=99, *QValue=99) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WGetVR84SMIQValues",
         .outside = "WGetVR84SMIQValues",
         .call = [](int32_t s) {
             // These outputs are unsigned 16-bit. The model answers 2048 and 2051 for 16
             // measurements.
             uint16_t i = 99;
             uint16_t q = 99;
             return int64_t{_Mob_WGetVR84SMIQValues(s, 16, &i, &q, kFile, kLine)};
         },
         .callText = "Mob_WGetVR84SMIQValues( Handle=1(COM1), bMeasurements=16, &Imean, &Qmean ) Sess=1",
         .answerText = "Mob_WGetVR84SMIQValues( *Imean=2048, *Qmean=2051) = 0",
         .failedAnswer = "Mob_WGetVR84SMIQValues( *Imean=99, *Qmean=99) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WGetIQDriftValues",
         .outside = "WGetIQDriftValues",
         .call = [](int32_t s) {
             // The zeroed IQValues is only a destination. This row's answer text does not print
             // individual fields, and the row sets neither failedAnswer nor sessionCheck.
             IQValues values{};
             return int64_t{_Mob_WGetIQDriftValues(s, &values, kFile, kLine)};
         },
         .callText = "Mob_WGetIQDriftValues(Handle=1(COM1), &pIQValues ) Sess=1",
         .answerText = "Mob_WGetIQDriftValues( *pIQValues ) = 0"},
    };
}

// ---- Frequency control, channels and ARFCN index ----

using AfcSetter = int32_t (*)(int32_t, uint16_t, const char*, int32_t);
using AfcReader = int32_t (*)(int32_t, uint16_t*, const char*, int32_t);
using ChannelSetter = int32_t (*)(int32_t, int32_t, int32_t, uint16_t, int32_t, const char*, int32_t);

// The pointer-to-member reg lets one helper check either afc or afcNew. outside is passed
// explicitly because the logged names "WSetAfcNew" and "WReadAfcNew" differ in case from
// name.substr(5). The value 40000 fits a uint16_t but not an int16_t, so signed handling would
// change the stored number.
OpRow afcSetRow(const std::string& name, const std::string& outside, AfcSetter setter, uint16_t kestrun::FrequencyState::*reg) {
    return {.name = name,
            .outside = outside,
            .call = [setter](int32_t s) { return int64_t{setter(s, 40000, kFile, kLine)}; },
            .callText = name.substr(1) + "( Handle=1(COM1), wValue=40000 ) Sess=1",
            .answerText = name.substr(1) + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [reg] { EXPECT_EQ(phoneRx().frequency.*reg, 40000); }};
}

// The output starts at 7, which the failure text shows. On success the model supplies 2048. The
// logged call shows only the handle, not the output pointer.
OpRow afcReadRow(const std::string& name, const std::string& outside, AfcReader reader) {
    return {.name = name,
            .outside = outside,
            .call = [reader](int32_t s) {
                uint16_t value = 7;
                return int64_t{reader(s, &value, kFile, kLine)};
            },
            .callText = name.substr(1) + "( Handle=1(COM1) ) Sess=1",
            .answerText = name.substr(1) + "( *pwAFCValue=2048 ) = 0",
            .failedAnswer = name.substr(1) + "( *pwAFCValue=7 ) = 0xbffc19f7"};
}

// Channel 65535 is the largest uint16_t and dB is negative, so both ends of the argument types are
// exercised. verify reads the setting stored under outside, and each Hitachi or Durvix variant has
// its own key.
OpRow channelRow(const std::string& name, ChannelSetter setter) {
    const std::string outside = name.substr(5);
    return {.name = name,
            .outside = outside,
            .call = [setter](int32_t s) { return int64_t{setter(s, 1, 0, 65535, -3, kFile, kLine)}; },
            .callText = name.substr(1) +
                        "( Handle=1(COM1), eWhichSynth=1(MonCh),eLNA=0(LNALow), wChannel=65535, iDB=-3 ) Sess=1",
            .answerText = name.substr(1) + "() = 0",
            .sessionCheck = SessionCheck::NonZero,
            .verify = [outside] {
                const kestrun::ChannelSetting& setting = phoneRx().frequency.channels.at(outside);
                EXPECT_EQ(setting.synth, 1);
                EXPECT_EQ(setting.lna, 0);
                EXPECT_EQ(setting.channel, 65535);
                EXPECT_EQ(setting.dB, -3);
            }};
}

// All channel setters, including WSetBandWithChannel, write into the same channels map under
// distinct keys, so a setter that uses another setter's key fails that row's lookup.
std::vector<OpRow> frequencyRows() {
    return {
        afcSetRow("_Mob_WSetAFC", "WSetAFC", _Mob_WSetAFC, &kestrun::FrequencyState::afc),
        afcSetRow("_Mob_WSetAFCNew", "WSetAfcNew", _Mob_WSetAFCNew, &kestrun::FrequencyState::afcNew),
        afcReadRow("_Mob_WReadAFC", "WReadAFC", _Mob_WReadAFC),
        afcReadRow("_Mob_WReadAFCNew", "WReadAfcNew", _Mob_WReadAFCNew),
        channelRow("_Mob_WSetChannelHitachi", _Mob_WSetChannelHitachi),
        channelRow("_Mob_WSetChannelHitachiIV", _Mob_WSetChannelHitachiIV),
        channelRow("_Mob_WSetChannelHitachiIVPlus", _Mob_WSetChannelHitachiIVPlus),
        channelRow("_Mob_WSetChannelDurvix", _Mob_WSetChannelDurvix),
        channelRow("_Mob_WSetChannelDurvixPlus", _Mob_WSetChannelDurvixPlus),
        {.name = "_Mob_WSetBandWithChannel",
         .outside = "WSetBandWithChannel",
         .call = [](int32_t s) { return int64_t{_Mob_WSetBandWithChannel(s, 3, 600, 0, 1, 12, kFile, kLine)}; },
         .callText = "Mob_WSetBandWithChannel( Handle=1(COM1), eBandInfo=3(DCS_1800), wChannel=600, "
                     "eWhichSynth=0(RxTxCh),eLNA=1(LNAHigh), iDB=12 ) Sess=1",
         .answerText = "Mob_WSetBandWithChannel() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // Only this setter records a band, so this is the one row that checks setting.band.
             const kestrun::ChannelSetting& setting = phoneRx().frequency.channels.at("WSetBandWithChannel");
             EXPECT_EQ(setting.band, 3);
             EXPECT_EQ(setting.channel, 600);
             EXPECT_EQ(setting.synth, 0);
             EXPECT_EQ(setting.lna, 1);
             EXPECT_EQ(setting.dB, 12);
         }},
        {.name = "_Mob_WCalc_DR84_ARFCN2LinFreqIdx",
         .outside = "WCalc_DR84_ARFCN2LinFreqIdx",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // The index starts at 5000, so an untouched output is visible. E-GSM channels 975 to
             // 1023 are 49 entries at indices 0 to 48, ARFCN 0 follows at 49, and ARFCN 10
             // therefore lands at 49 + 10 = 59. When the status is nonzero, the row instead
             // expects -1 to have been written.
             int32_t index = 5000;
             // This calculation takes no session handle, which matches Frame::NoSession. Its check
             // runs inside the call rather than in a verify lambda.
             const int32_t status = _Mob_WCalc_DR84_ARFCN2LinFreqIdx(10, 1, 0, &index, kFile, kLine);
             EXPECT_EQ(index, status == 0 ? 59 : -1);  // E-GSM: 975 to 1023 come first
             return int64_t{status};
         },
         .callText = "Mob_WCalc_DR84_ARFCN2LinFreqIdx( nARFCN=10, eBandInfo=1(E_GSM_900), Bandinfo=0(Triband) )",
         .answerText = "Mob_WCalc_DR84_ARFCN2LinFreqIdx() = 0"},
    };
}

// ---- Timing and Conexant settings ----

std::vector<OpRow> timingRows() {
    // Each row here checks a single model field after one call. The IP correction row expects ip2
    // as 1, and the VCXO row expects capA as 200. The three Conexant rows set no sessionCheck,
    // unlike the three timing rows.
    return {
        {.name = "_Mob_WSetRXTXTiming",
         .outside = "WSetRXTXTiming",
         .call = [](int32_t s) { return int64_t{_Mob_WSetRXTXTiming(s, 2, kFile, kLine)}; },
         .callText = "Mob_WSetRXTXTiming( Handle=1(COM1), eServModeState=2(servModeRxOn) ) Sess=1",
         .answerText = "Mob_WSetRXTXTiming() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(phoneRx().timing.lastServModeState, 2); }},
        {.name = "_Mob_WSetTimingScenario",
         .outside = "WSetTimingScenario",
         .call = [](int32_t s) {
             // verify expects these four bytes, in this order, as the model's scenario. The length
             // 4 passed beside the pointer tells the function how many bytes to read.
             const uint8_t table[] = {0x10, 0x20, 0x30, 0x40};
             return int64_t{_Mob_WSetTimingScenario(s, 4, table, kFile, kLine)};
         },
         .callText = "Mob_WSetTimingScenario( Handle=1(COM1), wTableLen=4, &dwTablePtr) Sess=1",
         .answerText = "Mob_WSetTimingScenario( ) = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(phoneRx().timing.scenario, (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x40})); }},
        {.name = "_Mob_WActivateTiming",
         .outside = "WActivateTiming",
         .call = [](int32_t s) { return int64_t{_Mob_WActivateTiming(s, kFile, kLine)}; },
         .callText = "Mob_WActivateTiming( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WActivateTiming( ) = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(phoneRx().timing.activations, 1u); }},
        {.name = "_Mob_WSetIPCoefficientsConexant",
         .outside = "WSetIPCoefficientsConexant",
         .call = [](int32_t s) { return int64_t{_Mob_WSetIPCoefficientsConexant(s, 0, 255, 1, 128, kFile, kLine)}; },
         .callText = "Mob_WSetIPCoefficientsConexant( Handle=1(COM1), bGSMI=0, bGSMQ=255, bPCNI=1, bPCNQ=128) Sess=1",
         .answerText = "Mob_WSetIPCoefficientsConexant() = 0",
         .verify = [] { EXPECT_EQ(phoneRx().timing.ipCoefficients, (std::array<uint8_t, 4>{0, 255, 1, 128})); }},
        {.name = "_Mob_WWriteIPCoefficientsConexantToZinlet",
         .outside = "WWriteIPCoefficientsConexantToZinlet",
         .call = [](int32_t s) {
             // The values 0 and 255 are the two ends of a byte, and 1 and 128 sit next to them.
             // The set call and this write-to-Zinlet call land in separate model fields.
             return int64_t{_Mob_WWriteIPCoefficientsConexantToZinlet(s, 0, 255, 1, 128, kFile, kLine)};
         },
         .callText = "Mob_WWriteIPCoefficientsConexantToZinlet( Handle=1(COM1), bGSMI=0, bGSMQ=255, bPCNI=1, "
                     "bPCNQ=128) Sess=1",
         .answerText = "Mob_WWriteIPCoefficientsConexantToZinlet() = 0",
         .verify = [] {
             // A write that filled ipCoefficients instead of ipCoefficientsInZinlet fails here,
             // while the set row above checks the other field.
             EXPECT_EQ(phoneRx().timing.ipCoefficientsInZinlet, (std::array<uint8_t, 4>{0, 255, 1, 128}));
         }},
        {.name = "_Mob_WSetIPCorrectionConexant",
         .outside = "WSetIPCorrectionConexant",
         .call = [](int32_t s) { return int64_t{_Mob_WSetIPCorrectionConexant(s, 1, kFile, kLine)}; },
         .callText = "Mob_WSetIPCorrectionConexant( Handle=1(COM1), bIP2OnOff=1(IP2On) ) Sess=1",
         .answerText = "Mob_WSetIPCorrectionConexant( ) = 0",
         .verify = [] { EXPECT_EQ(phoneRx().timing.ip2, 1); }},
        {.name = "_Mob_WSetConexantVCXOCapA",
         .outside = "WSetConexantVCXOCapA",
         .call = [](int32_t s) { return int64_t{_Mob_WSetConexantVCXOCapA(s, 200, kFile, kLine)}; },
         .callText = "Mob_WSetConexantVCXOCapA( Handle=1(COM1), bCAPA=200) Sess=1",
         .answerText = "Mob_WSetConexantVCXOCapA() = 0",
         .verify = [] { EXPECT_EQ(phoneRx().timing.capA, 200); }},
    };
}

// The groups are appended in a fixed order: AGC, gain, power, IQ, frequency, then timing. Elements
// of an initializer_list are const, so part is taken as a copy, and its rows are then moved into
// the result.
std::vector<OpRow> rxCalibrationRows() {
    std::vector<OpRow> rows;
    for (std::vector<OpRow> part : {agcRows(), gainRows(), powerRows(), iqRows(), frequencyRows(), timingRows()}) {
        for (OpRow& row : part) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace
// The combined rows are handed to HALVAR_CONTRACT_ROWS under the name RxCalibration. This line
// sits after the anonymous namespace closes, while rxCalibrationRows stays inside it.
HALVAR_CONTRACT_ROWS(RxCalibration, rxCalibrationRows());
}  // namespace halvar::test::contract

// Power measurements and IQ values: widths and signs of what reaches the phone and what the
// answer lines show, outputs that are missing, and the drift record's dump (what every
// operation shares is in contract/rows_rx_calibration.cpp).

#include "halvar_rx_calibration.h"
#include "rx_test_support.hpp"

#include <string>

namespace halvar::test {
namespace {

class RxMeasurements : public DriverFixture {};

// ---- Power measurements ----

TEST_F(RxMeasurements, MeasurementsAreCutTo8BitsAndTheResultsPrintUnsignedAndInDbm) {
    const int32_t s = openLinkedSession(3);
    // 0xFFFF has its top bit set, so the answer must print it unsigned as 65535.
    phoneRx().power.value = 0xFFFF;
    phoneRx().power.rmsdB = -47.25;
    uint16_t value = 0;
    double rms = 0;
    // 300 does not fit in 8 bits; the cast keeps 300 mod 256 = 44, which both the call line and
    // the phone receive.
    const int32_t measurements = 300;
    int32_t status = -1;
    const Lines lines = captureLines([&] {
        status = _Mob_WGetT75PowerValues(s, static_cast<uint8_t>(measurements), &value, &rms, kFile, kLine);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WGetT75PowerValues( Handle=1(COM1), measurements=44, &pvalue, &prmsdB ) Sess=1"),
                            successLine("Mob_WGetT75PowerValues( *pvalue=65535, *prmsdB=-47.250000(dBm) ) = 0")}));
    EXPECT_EQ(kestrun::lastCall("WGetT75PowerValues"), "WGetT75PowerValues(1, 44)");
}

TEST_F(RxMeasurements, MissingPowerOutputsMakeNoCallAndReadAsZero) {
    const int32_t s = openLinkedSession(1);
    uint16_t value = 9;
    int32_t status = 0;
    // rmsdB is null, so no call is made: value keeps the caller's 9 and rmsdB prints as 0.000000.
    const Lines lines = captureLines([&] { status = _Mob_WGetB96PowerValues(s, 5, &value, nullptr, kFile, kLine); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), failureLine("Mob_WGetB96PowerValues( *value=9, *rmsdB=0.000000(dBm) ) = 0xbffc19f7"));
    EXPECT_EQ(KestrunSim_CallCount("WGetB96PowerValues"), 0u);
}

// ---- IQ offsets, means and drift ----

TEST_F(RxMeasurements, OffsetsAndMeansAreSignedAndSmIqMeansUnsigned) {
    const int32_t s = openLinkedSession(1);
    // -32768 is the int16 minimum, so the answer line must print it signed.
    phoneRx().iq.burstMeans[7] = {-1, -32768};
    // 0xFFFF has to print unsigned as 65535; Qmean's 2051 is the simulated phone's own value,
    // since this test does not set it.
    phoneRx().iq.smIMean = 0xFFFF;
    int16_t i = 0;
    int16_t q = 0;
    uint16_t iMean = 0;
    uint16_t qMean = 0;
    Lines lines = captureLines([&] {
        _Mob_WGetIQMeanValues(s, 7, &i, &q, kFile, kLine);
        _Mob_WGetVR84SMIQValues(s, 255, &iMean, &qMean, kFile, kLine);
    });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WGetIQMeanValues( Handle=1(COM1), bWhichBurst=7, &IValue, &QValue ) Sess=1"),
                            successLine("Mob_WGetIQMeanValues( *IValue=-1, *QValue=-32768) = 0"),
                            callLine("Mob_WGetVR84SMIQValues( Handle=1(COM1), bMeasurements=255, &Imean, &Qmean ) Sess=1"),
                            successLine("Mob_WGetVR84SMIQValues( *Imean=65535, *Qmean=2051) = 0")}));

    // The H73N pair is signed in both directions, for all its "w" names.
    lines = captureLines([&] { _Mob_WWriteH73NIQOffsetAmplToZinlet(s, -32768, -1, 255, 0, kFile, kLine); });
    // The offsets are shown signed and the amplitudes unsigned across their full ranges.
    EXPECT_EQ(lines.at(0), callLine("Mob_WWriteH73NIQOffsetAmplToZinletHandle=1(COM1), wIOffset=-32768, wQOffset=-1, "
                                      "bIAmplitude=255, bQAmplitude=0 ) Sess=1"));
    EXPECT_EQ(kestrun::lastCall("WWriteH73NIQOffsetAmplToZinlet"), "WWriteH73NIQOffsetAmplToZinlet(1, -32768, -1, 255, 0)");
    int16_t io = 0;
    int16_t qo = 0;
    uint8_t ia = 0;
    uint8_t qa = 0;
    lines = captureLines([&] { _Mob_WReadH73NIQOffsetAmplFromZinlet(s, &io, &qo, &ia, &qa, kFile, kLine); });
    // The read returns what the write just stored, with the same signs and widths.
    EXPECT_EQ(lines.at(1), successLine("Mob_WReadH73NIQOffsetAmplFromZinlet( pwIOffset=-32768, *pwQOffset=-1, "
                                       "*pbIAmplitude=255, *pbQAmplitude=0) = 0"));
}

TEST_F(RxMeasurements, AReaderOfARecordNeverStoredFailsWithTheStorageErrorAndKeepsTheCallersValues) {
    const int32_t s = openLinkedSession(4);
    // With no F84 record stored in the simulated phone, the reader has nothing to return.
    phoneRx().iq.stored.erase("F84");
    int16_t o[4] = {1, 2, 3, 4};
    uint8_t a[2] = {5, 6};
    int32_t status = 0;
    const Lines lines = captureLines([&] {
        status = _Mob_WReadF84IQOffsetAmplFromZinlet(s, &o[0], &o[1], &o[2], &o[3], &a[0], &a[1], kFile, kLine);
    });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    // On failure the answer shows the caller's 1 to 6 unchanged.
    EXPECT_EQ(lines.at(1), failureLine("Mob_WReadF84IQOffsetAmplFromZinlet( *psGSMIOffset=1, *psGSMQOffset=2, "
                                       "*psPCNIOffset=3, *psPCNQOffset=4, *pbIAmplitude=5, *pbQAmplitude=6) = 0xbffc19f7"));
    // The storage error the phone reported is available afterwards as 2.
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 2);
}

TEST_F(RxMeasurements, MissingIqOutputsMakeNoCall) {
    const int32_t s = openLinkedSession(1);
    int16_t o = 0;
    uint8_t a = 0;
    uint16_t mean = 0;
    // Clearing the log first makes the size check below count only the calls made here.
    KestrunSim_ClearCallLog();
    // Each call has one null output among valid ones, and each is refused before reaching the
    // phone.
    EXPECT_EQ(_Mob_WReadIQOffsetAmplFromZinlet(s, &o, &o, &o, nullptr, &a, &a, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_WReadB96IQOffsetAmplFromZinlet(s, &o, &o, &o, &o, &o, &o, &a, nullptr, kFile, kLine),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_WReadH73NIQOffsetAmplFromZinlet(s, nullptr, &o, &a, &a, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_WGetIQMeanValues(s, 0, &o, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_WGetVR84SMIQValues(s, 1, nullptr, &mean, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(KestrunSim_CallLogSize(), 0u);
}

TEST_F(RxMeasurements, TheDriftRecordIsDumpedAfterTheAnswerWhateverTheOutcome) {
    const std::string call = "Mob_WGetIQDriftValues(Handle=1(COM1), &pIQValues ) Sess=1";
    const std::string answer = "Mob_WGetIQDriftValues( *pIQValues ) = ";
    struct Case {
        int32_t level;
        bool linked;
        Lines expected;
    };
    // Cases: linked at level 3 dumps the phone's drift values; a closed link dumps the caller's
    // bytes unchanged; level 2 writes no dump.
    const Case cases[] = {
        {3, true, {callLine(call), successLine(answer + "0"),
                   infoLine("pIQValues={ 0x01 0000 0xfe 0xff 0x03 0000 0xfd 0xff }")}},
        {3, false, {callLine(withClosedLink(call)), failureLine(answer + "0xbffc19f7"),
                    infoLine("pIQValues={ 0x11 0x22 0x33 0x44 0x55 0x66 0x77 0x88 }")}},
        {2, true, {callLine(call), successLine(answer + "0")}},
    };
    for (const Case& c : cases) {
        startOver();
        const int32_t s = c.linked ? openLinkedSession(c.level) : openSession(c.level);
        // These caller bytes show whether the phone overwrote the record.
        IQValues values{{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}};
        const Lines lines = captureLines([&] { _Mob_WGetIQDriftValues(s, &values, kFile, kLine); });
        EXPECT_EQ(lines, c.expected) << "level " << c.level << (c.linked ? " linked" : " closed");
    }
}

TEST_F(RxMeasurements, ANullDriftRecordIsRefusedUntraced) {
    const int32_t s = openLinkedSession(9);
    int32_t status = 0;
    // The null is refused before any line or outside call, even at level 9.
    const Lines lines = captureLines([&] { status = _Mob_WGetIQDriftValues(s, nullptr, kFile, kLine); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(KestrunSim_CallCount("WGetIQDriftValues"), 0u);
}

}  // namespace
}  // namespace halvar::test

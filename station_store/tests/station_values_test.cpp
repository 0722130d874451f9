/*
 * Tests the station part of the store: plain scalar values, fixed-size texts, per-device values
 * for devices 1 to 10, and the special cases of ACM status, file information, ESN and sequence
 * number. Descriptor tables (kScalars, kTexts, kDevices) pair each put with its get so each test
 * loops over every accessor. The tests check return codes, stored values, the last error text, and
 * the popups recorded under the Storvik_MsgVarInit and Storvik_MsgArrayInit switches. The sequence
 * number differs from the rest: a refused put of 17 shows an error box even with both switches
 * off.
 */
#include "storvik_station.h"

#include "store_test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace storvik_test {
namespace {

// Each name is the text expected in that value's defined and not-valid popups.
const Scalar kScalars[] = {
    {"iEinsatzOrt", AllPut_EinsatzOrt, AllGet_EinsatzOrt},
    {"iActualDutNr", AllPut_ActDutNr, AllGet_ActDutNr},
    {"sesOrvexPowerSupply", AllPut_SesOrvexPowerSupply, AllGet_SesOrvexPowerSupply},
    {"sesStat", AllPut_SesStat, AllGet_SesStat},
    {"sesTracer", AllPut_SesTracer, AllGet_SesTracer},
    {"sesLimit", AllPut_SesLimit, AllGet_SesLimit},
    {"sesBrelvo", AllPut_SesBrelvo, AllGet_SesBrelvo},
    {"sesVesk4627", AllPut_SesVesk4627, AllGet_SesVesk4627},
    {"sesBarCodeReader", AllPut_SesBarCodeReader, AllGet_SesBarCodeReader},
    {"sesSPS", AllPut_SesSPS, AllGet_SesSPS},
    {"iSk001", AllPut_Sk001, AllGet_Sk001},
    {"iSk002", AllPut_Sk002, AllGet_Sk002},
    {"iSk003", AllPut_Sk003, AllGet_Sk003},
    {"iSk004", AllPut_Sk004, AllGet_Sk004},
    {"iMobileType", AllPut_MobileType, AllGet_MobileType},
    {"iOrvexMode", AllPut_OrvexMode, AllGet_OrvexMode},
};

// size is both the largest count a put accepts and the smallest buffer a get accepts. One more on
// put, or one less on get, is refused.
struct TextValue {
    const char* name;
    const char* op;  // the accessors' names without "AllPut_" / "AllGet_"
    int32_t size;
    int32_t (*put)(const char*, int32_t);
    int32_t (*get)(char*, int32_t);
};

const TextValue kTexts[] = {
    {"cSammelkarte", "Sammelkarte", 30, AllPut_Sammelkarte, AllGet_Sammelkarte},
    {"cPruefId", "PruefId", 100, AllPut_PruefId, AllGet_PruefId},
    {"cImei", "Imei", 20, AllPut_Imei, AllGet_Imei},
    {"cMobileTypeString", "MobileTypeString", 30, AllPut_MobileTypeString, AllGet_MobileTypeString},
    {"cAcmBarcode", "AcmBarcode", 100, AllPut_AcmBarcode, AllGet_AcmBarcode},
};

// putPrefix is matched exactly against the start of a refused put's error text, without going
// through refusal. The first entry's prefix differs in spacing from the others, so it is kept per
// entry.
struct DeviceValue {
    const char* name;
    const char* op;
    int32_t (*put)(int32_t, int32_t);
    int32_t (*get)(int32_t, int32_t*);
    const char* putPrefix;
};

const DeviceValue kDevices[] = {
    {"iDutFinished", "DutFinished", AllPut_DutFinished, AllGet_DutFinished, "[Storvik, Line:#]:"},
    {"iMobileSystem", "MobileSystem", AllPut_MobileSystem, AllGet_MobileSystem, "[Storvik,  Line:#]:"},
    {"iMobileComPort", "MobileComPort", AllPut_MobileComPort, AllGet_MobileComPort, "[Storvik,  Line:#]:"},
    {"iMobileBaudRate", "MobileBaudRate", AllPut_MobileBaudRate, AllGet_MobileBaudRate, "[Storvik,  Line:#]:"},
    {"hMobileComHandle", "ComHandle", AllPut_ComHandle, AllGet_ComHandle, "[Storvik,  Line:#]:"},
    {"MobileSession", "MobileSession", AllPut_MobileSession, AllGet_MobileSession, "[Storvik,  Line:#]:"},
};

using StationValues = StoreTest;

// Each unset value gives zero and records exactly one not-valid popup. Every value is checked on
// its own, with popups cleared before each one.
TEST_F(StationValues, FreshStoreReportsEveryUnsetValueAndGivesZeros) {
    expectInFreshStore([this] {
        for (const Scalar& s : kScalars) {
            popups.clear();
            EXPECT_EQ(s.get(), 0) << s.name;
            EXPECT_EQ(shown(), std::vector<RecordedPopup>{varInitError(std::string(s.name) + " is not valid !!")});
        }
        for (const TextValue& t : kTexts) {
            popups.clear();
            std::string buffer(size_t(t.size), '#');
            EXPECT_EQ(t.get(buffer.data(), t.size), 0) << t.name;
            // The '#' filler shows that the get zero-fills the whole buffer, not just its start.
            EXPECT_EQ(buffer, std::string(size_t(t.size), '\0')) << t.name;
            EXPECT_EQ(shown(), std::vector<RecordedPopup>{varInitError(std::string(t.name) + " is not valid !!")});
        }
        for (const DeviceValue& d : kDevices) {
            popups.clear();
            // Device 10 is unset, so the -1 sentinel is replaced by 0 and the popup uses the array
            // form with [10].
            int32_t value = -1;
            EXPECT_EQ(d.get(10, &value), 0) << d.name;
            EXPECT_EQ(value, 0) << d.name;
            EXPECT_EQ(shown(), std::vector<RecordedPopup>{arrayInitError(std::string(d.name) + "[10] is not valid !!")});
        }

        popups.clear();
        // File information is one value with one popup, so all five receivers are zeroed together.
        std::array<int32_t, 5> info{1, 1, 1, 1, 1};
        AllGet_FileInfo(&info[0], &info[1], &info[2], &info[3], &info[4]);
        EXPECT_EQ(info, (std::array<int32_t, 5>{}));
        int16_t acm = 5;
        EXPECT_EQ(AllGet_StatusACMused(2, &acm), 0);
        EXPECT_EQ(acm, 0);
        uint8_t esn[4] = {1, 1, 1, 1};
        // The "x" start shows that an unset ESN hands out an empty string.
        char esnText[STORVIK_ESN_TEXT_SIZE] = "x";
        EXPECT_EQ(AllGet_EsnByteArrAndString(esn, esnText), 0);
        EXPECT_STREQ(esnText, "");
        // The ACM get for device 2 reports bACMStatDUT2. The ESN get reports the string before the
        // byte array.
        EXPECT_EQ(shown(), (std::vector<RecordedPopup>{varInitError("FileInfo is not valid !!"),
                                                       varInitError("bACMStatDUT2 is not valid !!"),
                                                       varInitError("cEsnString is not valid !!"),
                                                       varInitError("ucEsnByteArr is not valid !!")}));

        // The sequence number starts out invalid.
        popups.clear();
        int32_t number = 99;
        // An unset sequence number is refused instead of handed out as zero, and the receiver
        // keeps 99.
        EXPECT_EQ(AllGet_SequenceNumber(&number), STORE_ERROR);
        EXPECT_EQ(number, 99);
        const std::string text = refusal("AllGet_SequenceNumber(): Sequencenumber is not valid!");
        EXPECT_EQ(lastError(), text);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, "Error: Storvik");
        // The line number in the box text varies, so the digits after "Line:" are replaced by #
        // before comparing with the expected text.
        EXPECT_EQ(std::regex_replace(shown()[0].message, std::regex("Line:[0-9]+"), "Line:#"), text);
    });
}

// Writes -7 and then the name's length; the second put must win, e.g. 11 for iEinsatzOrt.
TEST_F(StationValues, ScalarsKeepTheirValueAndFollowTheVariableSwitches) {
    for (const Scalar& s : kScalars) {
        SCOPED_TRACE(s.name);
        Storvik_MsgVarInit(1);
        popups.clear();
        s.put(-7);
        s.put(int32_t(std::strlen(s.name)));
        // Each put records its own defined popup, so two puts give two identical popups.
        EXPECT_EQ(shown(), std::vector<RecordedPopup>(2, varInit(std::string(s.name) + " is defined !!")));
        // With the switch off, a get of a set value records nothing.
        Storvik_MsgVarInit(0);
        popups.clear();
        EXPECT_EQ(s.get(), int32_t(std::strlen(s.name)));
        EXPECT_TRUE(shown().empty());
    }
    // Each value has its own storage.
    for (const Scalar& s : kScalars) EXPECT_EQ(s.get(), int32_t(std::strlen(s.name))) << s.name;
}

// These two values record no defined popup, even with the variable switch on.
TEST_F(StationValues, SessionsWithoutFlagNeverShowABox) {
    Storvik_MsgVarInit(1);
    AllPut_SesQilo(12);
    AllPut_SesRmCtrl(-4);
    EXPECT_EQ(AllGet_SesQilo(), 12);
    EXPECT_EQ(AllGet_SesRmCtrl(), -4);
    EXPECT_TRUE(shown().empty());
}

// One put sets all five fields and records a single FileInfo popup.
TEST_F(StationValues, FileInformationIsPutAndHandedOutTogetherUnderOneFlag) {
    Storvik_MsgVarInit(1);
    AllPut_FileInfo(1, 2, 3, 4, 5);
    std::array<int32_t, 5> info{};
    AllGet_FileInfo(&info[0], &info[1], &info[2], &info[3], &info[4]);
    EXPECT_EQ(info, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(shown(), std::vector<RecordedPopup>{varInit("FileInfo is defined !!")});
    AllGet_FileInfo(nullptr, &info[1], nullptr, nullptr, nullptr);  // null receivers get nothing
}

// Each of the three puts is shorter than the one before and overwrites only its own count. For
// cImei (size 20), the get returns abcde, then 56789, then ten A's. The five extra '#' show that
// the get writes exactly size characters.
TEST_F(StationValues, TextsTakeUpToTheirSizeAndKeepTheCharactersBehindAShorterPut) {
    for (const TextValue& t : kTexts) {
        SCOPED_TRACE(t.name);
        const std::string full(size_t(t.size), 'A');
        ASSERT_EQ(t.put(full.c_str(), t.size), 0);
        ASSERT_EQ(t.put("0123456789", 10), 0);
        ASSERT_EQ(t.put("abcde", 5), 0);

        std::string buffer(size_t(t.size) + 5, '#');
        ASSERT_EQ(t.get(buffer.data(), int32_t(buffer.size())), 0);
        EXPECT_EQ(buffer, "abcde56789" + std::string(size_t(t.size) - 10, 'A') + "#####");
        EXPECT_TRUE(shown().empty());

        Storvik_MsgVarInit(1);
        // An empty put with count 0 is accepted and still records a defined popup.
        ASSERT_EQ(t.put("", 0), 0);
        EXPECT_EQ(shown(), std::vector<RecordedPopup>{varInit(std::string(t.name) + " is defined !!")});
        Storvik_MsgVarInit(0);
        popups.clear();
    }
}

TEST_F(StationValues, TextRefusalsChangeNothing) {
    Storvik_MsgVarInit(1);
    for (const TextValue& t : kTexts) {
        SCOPED_TRACE(t.name);
        const std::string put = std::string("AllPut_") + t.op + "(), ";
        const std::string get = std::string("AllGet_") + t.op + "(), ";
        const std::string tooLong(size_t(t.size) + 1, 'Z');
        Storvik_MsgVarInit(0);
        // "kept" is written with the switch off, and every refusal below must leave it in place.
        ASSERT_EQ(t.put("kept", 4), 0);
        Storvik_MsgVarInit(1);
        popups.clear();

        struct PutCase {
            const char* text;
            int32_t count;
            std::string reason;
        };
        // Size+1 is too large, any negative count gets the "< zero" reason, and a null text is
        // refused before anything is copied.
        for (const PutCase& c : {PutCase{tooLong.c_str(), t.size + 1, "Arraysize too large"},
                                 PutCase{"zz", -1, "Arraysize < zero"}, PutCase{"zz", INT32_MIN, "Arraysize < zero"},
                                 PutCase{nullptr, 2, "Null pointer"}}) {
            EXPECT_EQ(t.put(c.text, c.count), STORE_ERROR);
            EXPECT_EQ(lastError(), refusal(put + c.reason));
        }
        // Every refused get leaves the caller's buffer unchanged.
        for (int32_t size : {t.size - 1, 0, -1}) {
            std::string buffer(size_t(t.size), '#');
            EXPECT_EQ(t.get(buffer.data(), size), STORE_ERROR);
            EXPECT_EQ(lastError(), refusal(get + "Arraysize too small"));
            EXPECT_EQ(buffer, std::string(size_t(t.size), '#'));
        }
        EXPECT_EQ(t.get(nullptr, t.size), STORE_ERROR);
        EXPECT_EQ(lastError(), refusal(get + "Null pointer"));
        EXPECT_TRUE(shown().empty());

        std::string buffer(size_t(t.size), '#');
        ASSERT_EQ(t.get(buffer.data(), t.size), 0);
        // After all the refusals, the first four characters are still "kept".
        EXPECT_EQ(buffer.substr(0, 4), "kept");
    }
}

TEST_F(StationValues, PerDeviceValuesTakeDevicesOneToTen) {
    for (const DeviceValue& d : kDevices) {
        SCOPED_TRACE(d.name);
        Storvik_MsgArrayInit(1);
        popups.clear();
        // Devices 1 and 10 are the two ends of the accepted range, and each records a defined
        // popup with its index.
        ASSERT_EQ(d.put(1, 100), 0);
        ASSERT_EQ(d.put(10, 1000), 0);
        EXPECT_EQ(shown(), (std::vector<RecordedPopup>{varInit(std::string(d.name) + "[1] is defined !!"),
                                                       varInit(std::string(d.name) + "[10] is defined !!")}));
        int32_t one = 0, ten = 0;
        ASSERT_EQ(d.get(1, &one), 0);
        ASSERT_EQ(d.get(10, &ten), 0);
        EXPECT_EQ(one, 100);
        EXPECT_EQ(ten, 1000);

        popups.clear();
        // 0 and 11 sit just outside the range, and the extreme values check for overflow. Each is
        // refused in both directions without a popup.
        for (int32_t device : {0, 11, -1, INT32_MIN, INT32_MAX}) {
            EXPECT_EQ(d.put(device, 5), STORE_ERROR) << device;
            // The put's out-of-range text is compared with the per-entry prefix instead of
            // refusal().
            EXPECT_EQ(lastError(), d.putPrefix + std::string("AllPut_") + d.op + "(), iMobile out of Range");
            int32_t value = 77;
            EXPECT_EQ(d.get(device, &value), STORE_ERROR) << device;
            EXPECT_EQ(lastError(), refusal(std::string("AllGet_") + d.op + "(), iMobile out of Range"));
            EXPECT_EQ(value, 77);
        }
        EXPECT_TRUE(shown().empty());
        Storvik_MsgArrayInit(0);
    }
}

// Only devices 1 and 2 hold a status. Puts for 3 and 0 still return 0 but record nothing, even
// with the switch on.
TEST_F(StationValues, AcmStatusServesDevicesOneAndTwoOnly) {
    ASSERT_EQ(AllPut_StatusACMused(1, 11), 0);
    ASSERT_EQ(AllPut_StatusACMused(2, -22), 0);
    Storvik_MsgVarInit(1);
    EXPECT_EQ(AllPut_StatusACMused(3, 33), 0);
    EXPECT_EQ(AllPut_StatusACMused(0, 33), 0);
    EXPECT_TRUE(shown().empty());

    int16_t status = 99;
    // A get for device 3 returns 0 but leaves the receiver at 99.
    EXPECT_EQ(AllGet_StatusACMused(3, &status), 0);
    EXPECT_EQ(status, 99);
    EXPECT_EQ(AllGet_StatusACMused(1, &status), 0);
    EXPECT_EQ(status, 11);
    EXPECT_EQ(AllGet_StatusACMused(2, &status), 0);
    EXPECT_EQ(status, -22);

    // Device 2's status is the one reported under the name bACMStatDUT2.
    AllPut_StatusACMused(2, 5);
    EXPECT_EQ(shown(), std::vector<RecordedPopup>{varInit("bACMStatDUT2 is defined !!")});
}

TEST_F(StationValues, EsnTakesTwentyFourCharactersAndRefusesALongerTextWhole) {
    const uint8_t bytes[4] = {0xDE, 0xAD, 0xBE, 0xEF};
    const std::string longest(24, 'e');
    Storvik_MsgVarInit(1);
    // A 24-character text is accepted. The put records the string's popup before the byte array's.
    ASSERT_EQ(AllPut_EsnByteArrAndString(bytes, longest.c_str()), 0);
    EXPECT_EQ(shown(), (std::vector<RecordedPopup>{varInit("cEsnString is defined !!"),
                                                   varInit("ucEsnByteArr is defined !!")}));

    popups.clear();
    const uint8_t other[4] = {1, 2, 3, 4};
    const std::string tooLong(25, 'x');
    // A 25-character text is refused as a whole; the later get still shows the first bytes and
    // text.
    EXPECT_EQ(AllPut_EsnByteArrAndString(other, tooLong.c_str()), STORE_ERROR);
    EXPECT_EQ(lastError(), refusal("AllPut_EsnByteArrAndString(), Arraysize too large"));
    // A null text or null bytes are each refused. The last error is checked only after the
    // null-bytes case.
    EXPECT_EQ(AllPut_EsnByteArrAndString(other, nullptr), STORE_ERROR);
    EXPECT_EQ(AllPut_EsnByteArrAndString(nullptr, "12"), STORE_ERROR);
    EXPECT_EQ(lastError(), refusal("AllPut_EsnByteArrAndString(), Null pointer"));
    EXPECT_TRUE(shown().empty());

    uint8_t outBytes[4] = {};
    // The '#' filler beyond STORVIK_ESN_TEXT_SIZE shows that the get writes no further than that
    // size.
    char outText[STORVIK_ESN_TEXT_SIZE + 4];
    std::memset(outText, '#', sizeof outText);
    ASSERT_EQ(AllGet_EsnByteArrAndString(outBytes, outText), 0);
    EXPECT_EQ(std::vector<uint8_t>(outBytes, outBytes + 4), std::vector<uint8_t>(bytes, bytes + 4));
    EXPECT_EQ(std::string(outText), longest);
    EXPECT_EQ(outText[STORVIK_ESN_TEXT_SIZE], '#');

    // A shorter text replaces the whole text, its NUL included.
    ASSERT_EQ(AllPut_EsnByteArrAndString(other, "short"), 0);
    ASSERT_EQ(AllGet_EsnByteArrAndString(outBytes, outText), 0);
    EXPECT_STREQ(outText, "short");
    // A null text receiver makes the get fail.
    EXPECT_EQ(AllGet_EsnByteArrAndString(outBytes, nullptr), STORE_ERROR);
}

TEST_F(StationValues, SequenceNumberRefusesSeventeenWithAMessageBoxWhateverTheSwitches) {
    Storvik_MsgVarInit(0);
    Storvik_MsgVarCheck(0);
    // Both switches are off, so any box below comes from the sequence number itself.
    ASSERT_EQ(AllPut_SequenceNumber(0), 0);
    int32_t number = -1;
    ASSERT_EQ(AllGet_SequenceNumber(&number), 0);
    EXPECT_EQ(number, 0);

    // 17 is refused with STORE_ERROR and one error box, and the stored 0 stays in place.
    EXPECT_EQ(AllPut_SequenceNumber(17), STORE_ERROR);
    const std::string text = refusal("AllPut_SequenceNumber() got called with an invalid value!");
    EXPECT_EQ(lastError(), text);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Error: Storvik");
    EXPECT_EQ(std::regex_replace(shown()[0].message, std::regex("Line:[0-9]+"), "Line:#"), text);

    ASSERT_EQ(AllGet_SequenceNumber(&number), 0);
    EXPECT_EQ(number, 0);
    // -17 is accepted, so among the values tried, only 17 itself is refused.
    ASSERT_EQ(AllPut_SequenceNumber(-17), 0);
    ASSERT_EQ(AllGet_SequenceNumber(&number), 0);
    EXPECT_EQ(number, -17);
    // The accepted calls after the refusal add no box, so the count is still one.
    EXPECT_EQ(shown().size(), 1u);
}

}  // namespace
}  // namespace storvik_test

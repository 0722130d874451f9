// Identity reads of the simulated phone.

#include "sim_fixture.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace {

using PhoneIdentity = SimulatedPhone;

TEST_F(PhoneIdentity, DefaultPhoneIsAnF84OxulanWithSoftwareVersion37) {
    int32_t project = 0;
    ASSERT_NE(WGetHardwareIdentification(handle, &project), 0);
    EXPECT_EQ(project, 66);
    uint8_t chipSet = 0;
    ASSERT_NE(WGetHardwareInfo(handle, 1, &chipSet), 0);
    EXPECT_EQ(chipSet, 1);

    KestrunMobileInfo info;
    // The 0x55 fill makes any byte the call does not write, terminators included, show up as a
    // mismatch.
    std::memset(&info, 0x55, sizeof info);
    ASSERT_NE(WGetMobileInformation(handle, &info), 0);
    EXPECT_EQ(info.bMobileSWVersion, 0x37);
    EXPECT_STREQ(info.szLanguageGroup, "EUROPE");
    EXPECT_STREQ(info.szProductName, "F84 OXULAN");
    EXPECT_EQ(info.szProductName[sizeof info.szProductName - 1], '\0');
    KestrunMobileInfo h73n{};
    ASSERT_NE(WGetH73NMobileInformation(handle, &h73n), 0);
    // The H73N variant must fill a record byte-for-byte equal to the plain one.
    EXPECT_EQ(std::memcmp(&h73n, &info, sizeof info), 0);
}

TEST_F(PhoneIdentity, TextReadsGiveTheProfileTexts) {
    const struct {
        const char* name;
        // std::function holds both plain function pointers and the lambdas that fix a PCI kind, so
        // all cases share one loop.
        std::function<int32_t(int32_t, char*)> read;
        const char* expected;
    } cases[] = {
        {"SW version", WReadSWVersion, "37.12"},
        {"H73N SW version", WReadH73NSWVersion, "37.12"},
        {"label", WReadIntSWVersionLabel, "F84_37_12_INT"},
        {"IMEI", WReadIMEI, "350000000000014"},
        {"serial number", WReadSerialNumber, "KST0000001"},
        {"IMSI", WReadIMSI, "262019876543210"},
        {"SIM card id", WReadSimCardId, "8949019876543210987"},
        {"PCI author", [](int32_t h, char* t) { return WGetPciVersion(h, 5, t); }, "kestrun"},
        {"PCI SW major", [](int32_t h, char* t) { return WGetPciVersion(h, 1, t); }, "37"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "old" prefill means a read that left the buffer untouched would fail the comparison.
        char text[KESTRUN_TEXT_SIZE] = "old";
        ASSERT_NE(c.read(handle, text), 0);
        EXPECT_STREQ(text, c.expected);
    }
}

TEST_F(PhoneIdentity, LongTextsAreCutToTheOutsideDriverTextSize) {
    // A 200-character version is cut to KESTRUN_TEXT_SIZE - 1 characters plus a terminator. The
    // 'x' at index KESTRUN_TEXT_SIZE shows nothing is written past that size.
    phone().identity.swVersion = std::string(200, 'V');
    char text[KESTRUN_TEXT_SIZE + 16];
    std::memset(text, 'x', sizeof text);
    ASSERT_NE(WReadSWVersion(handle, text), 0);
    EXPECT_EQ(std::strlen(text), KESTRUN_TEXT_SIZE - 1u);
    EXPECT_EQ(text[KESTRUN_TEXT_SIZE], 'x');
}

TEST_F(PhoneIdentity, NumbersAndRecords) {
    uint8_t length = 0;
    std::array<uint8_t, 255> data{};
    ASSERT_NE(WGetHardwareData(handle, 1, &length, data.data()), 0);
    // The length of 6 matches the default CpuId table restored by KestrunSim_Reset.
    ASSERT_EQ(length, 6);
    EXPECT_EQ(data[0], 0x4B);
    int32_t zelm = 0;
    ASSERT_NE(WGetZelmVersion(handle, &zelm), 0);
    EXPECT_EQ(zelm, 7);
    KestrunFlashIds ids{};
    ASSERT_NE(WReadFlashIDs(handle, &ids), 0);
    EXPECT_EQ(ids.wManufacturerId, 0x0089);
    EXPECT_EQ(ids.wDeviceId, 0x8891);
    uint32_t code = 0;
    std::array<uint8_t, 4> bytes{};
    ASSERT_NE(WGetFlashSerialNumber(handle, &code, bytes.data()), 0);
    EXPECT_EQ(code, 20040312u);
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0x4B, 0x53, 0x54, 0x01}));
    std::array<uint8_t, 15> imei{};
    ASSERT_NE(WReadCustomerIMEI(handle, imei.data()), 0);
    // The customer IMEI comes back as one numeric value per byte, not as characters.
    EXPECT_EQ(imei, (std::array<uint8_t, 15>{3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2}));
}

TEST_F(PhoneIdentity, CustomerImeiModeIsSetAndReadBack) {
    uint8_t mode = 0;
    ASSERT_NE(WGetCustomerIMEIMode(handle, &mode), 0);
    EXPECT_EQ(mode, 1);
    // The set call reuses mode for its answer: 0 when done and 2 when the value is not valid. A
    // refused 7 leaves the stored mode at 6.
    mode = 6;
    ASSERT_NE(WSetCustomerIMEIMode(handle, &mode), 0);
    EXPECT_EQ(mode, 0);  // done
    ASSERT_NE(WGetCustomerIMEIMode(handle, &mode), 0);
    EXPECT_EQ(mode, 6);
    mode = 7;
    ASSERT_NE(WSetCustomerIMEIMode(handle, &mode), 0);
    EXPECT_EQ(mode, 2);  // not valid
    ASSERT_NE(WGetCustomerIMEIMode(handle, &mode), 0);
    EXPECT_EQ(mode, 6);
}

TEST_F(PhoneIdentity, KindsThePhoneDoesNotKnowAreRefused) {
    uint8_t byte = 0;
    uint8_t length = 0;
    char text[KESTRUN_TEXT_SIZE] = "";
    // Kinds 0, 7 and -1 are refused for hardware info. Kind 0 for hardware data and kind 6 for the
    // PCI version are refused too.
    for (int32_t kind : {0, 7, -1}) {
        EXPECT_EQ(WGetHardwareInfo(handle, kind, &byte), 0);
        EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    }
    EXPECT_EQ(WGetHardwareData(handle, 0, &length, &byte), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    EXPECT_EQ(WGetPciVersion(handle, 6, text), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
}

TEST_F(PhoneIdentity, ReadsFailWhenThePhoneIsOffOrAnOutputIsNull) {
    char text[KESTRUN_TEXT_SIZE] = "kept";
    EXPECT_EQ(WReadIMEI(handle, nullptr), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NULL_POINTER);
    uint32_t code = 0;
    EXPECT_EQ(WGetFlashSerialNumber(handle, &code, nullptr), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NULL_POINTER);
    // With the phone off, the read fails and leaves the caller's buffer as "kept". A failed read
    // on an unopened handle likewise leaves project at -5.
    ASSERT_NE(WMobileOff(handle), 0);
    EXPECT_EQ(WReadIMEI(handle, text), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NO_ANSWER);
    EXPECT_STREQ(text, "kept");
    int32_t project = -5;
    EXPECT_EQ(WGetHardwareIdentification(handle + 1, &project), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_INVALID_HANDLE);
    EXPECT_EQ(project, -5);
}

}  // namespace

/*
 * Checks a VISA library that records each call it receives as one text line, using the visarec_
 * functions alongside the VISA calls. Sessions are numbered from 1 in the order they are opened.
 * Scripted statuses, input and replies are queued before the calls that use them. visarec_reset
 * clears the record, the scripts and the sessions, and the fixture calls it around each test so no
 * test sees another's state.
 */
#include "visa_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<ViByte>;

class VisaRecorder : public ::testing::Test {
protected:
    void SetUp() override { visarec_reset(); }
    void TearDown() override { visarec_reset(); }
};

}  // namespace

TEST_F(VisaRecorder, RecordsASessionWithItsSettingsInOrder) {
    ViSession rm = VI_NULL;
    ViSession vi = VI_NULL;
    ASSERT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
    ASSERT_EQ(viOpen(rm, "ASRL1::INSTR", VI_NO_LOCK, 0, &vi), VI_SUCCESS);
    // Numbers start at 1 after a reset: the resource manager takes 1 and the port takes 2, so the
    // record below names session 2.
    EXPECT_EQ(rm, 1u);
    EXPECT_EQ(vi, 2u);
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_ASRL_DATA_BITS, 8), VI_SUCCESS);
    EXPECT_EQ(viSetBuf(vi, VI_IO_IN_BUF | VI_IO_OUT_BUF, 512), VI_SUCCESS);
    // This is a 32-bit -1 widened with its sign. The record shows the raw value
    // 18446744073709551615, so attribute values are logged as given, unsigned.
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, static_cast<ViAttrState>(std::int64_t{-1})), VI_SUCCESS);
    int record = 0;
    // A pointer value is logged as the word address, so the record does not depend on where record
    // sits on the stack.
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_USER_DATA, reinterpret_cast<ViAttrState>(&record)), VI_SUCCESS);
    // An attribute id with no name is refused with VI_ERROR_NSUP_ATTR, but it is still logged, in
    // hex, together with its value.
    EXPECT_EQ(viSetAttribute(vi, 0x3FFF0999, 1), VI_ERROR_NSUP_ATTR);

    ViSession manager = VI_NULL;
    void* data = nullptr;
    ViUInt16 dataBits = 0;
    ViUInt32 baud = 0;
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_RM_SESSION, &manager), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA, &data), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_ASRL_DATA_BITS, &dataBits), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_ASRL_BAUD, &baud), VI_SUCCESS);
    EXPECT_EQ(manager, rm);
    EXPECT_EQ(data, &record);
    EXPECT_EQ(dataBits, 8);
    EXPECT_EQ(baud, 9600u);  // not set: the starting value

    ViChar desc[256];
    // A status with no description gives VI_WARN_UNKNOWN_STATUS, and the call is logged with the
    // status in hex.
    EXPECT_EQ(viStatusDesc(vi, static_cast<ViStatus>(0xBFFC0804u), desc), VI_WARN_UNKNOWN_STATUS);
    EXPECT_EQ(viClose(vi), VI_SUCCESS);
    EXPECT_EQ(viClose(rm), VI_SUCCESS);
    // A close of a session that is already closed fails, but it still appears as the last line of
    // the record.
    EXPECT_EQ(viClose(vi), VI_ERROR_INV_OBJECT);

    // Masks are logged in hex: VI_IO_IN_BUF | VI_IO_OUT_BUF appears as 0x30, and the two flushes
    // in the next test appear as 0x20 and 0x10. Resource names are quoted, and viGetAttribute
    // lines leave out the output pointer.
    EXPECT_EQ(std::string(visarec_record()),
              "viOpenDefaultRM()\n"
              "viOpen(1,\"ASRL1::INSTR\",0,0)\n"
              "viSetAttribute(2,VI_ATTR_ASRL_DATA_BITS,8)\n"
              "viSetBuf(2,0x30,512)\n"
              "viSetAttribute(2,VI_ATTR_TMO_VALUE,18446744073709551615)\n"
              "viSetAttribute(2,VI_ATTR_USER_DATA,address)\n"
              "viSetAttribute(2,0x3FFF0999,1)\n"
              "viGetAttribute(2,VI_ATTR_RM_SESSION)\n"
              "viGetAttribute(2,VI_ATTR_USER_DATA)\n"
              "viGetAttribute(2,VI_ATTR_ASRL_DATA_BITS)\n"
              "viGetAttribute(2,VI_ATTR_ASRL_BAUD)\n"
              "viStatusDesc(2,0xBFFC0804)\n"
              "viClose(2)\n"
              "viClose(1)\n"
              "viClose(2)\n");
}

TEST_F(VisaRecorder, ScriptedAnswersServeOnceInOrderAndLeaveOutputsAlone) {
    // A scripted answer is keyed by the start of a record line. This key has no value after the
    // comma, so it matches a setting of VI_ATTR_RD_BUF_OPER_MODE on session 2 whatever the value
    // is, but it does not match VI_ATTR_WR_BUF_OPER_MODE.
    visarec_answer("viSetAttribute(2,VI_ATTR_RD_BUF_OPER_MODE,", VI_ERROR_NSUP_ATTR);
    visarec_answer("viOpenDefaultRM", VI_ERROR_SYSTEM_ERROR);
    // Two answers with the same key are served one per call, in the order given; a third call
    // finds none left and behaves normally.
    visarec_answer("viGetAttribute(2,VI_ATTR_USER_DATA)", VI_ERROR_INV_OBJECT);
    visarec_answer("viGetAttribute(2,VI_ATTR_USER_DATA)", static_cast<ViStatus>(0x3FFF0084));

    ViSession rm = 99;
    // The scripted status comes back with the output left as it was, so rm keeps 99.
    EXPECT_EQ(viOpenDefaultRM(&rm), VI_ERROR_SYSTEM_ERROR);
    EXPECT_EQ(rm, 99u);
    // The answer has been used up, so this open succeeds, and the failed call took no number: the
    // port below is still session 2.
    ASSERT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
    ViSession vi = VI_NULL;
    ASSERT_EQ(viOpen(rm, "ASRL/dev/ttyUSB0::INSTR", VI_NO_LOCK, 0, &vi), VI_SUCCESS);
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_WR_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS), VI_SUCCESS);
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_RD_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS), VI_ERROR_NSUP_ATTR);
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_RD_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS), VI_SUCCESS);
    void* data = &rm;
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA, &data), VI_ERROR_INV_OBJECT);
    // A scripted status that is not an error also leaves data pointing at rm.
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA, &data), 0x3FFF0084);
    EXPECT_EQ(data, &rm);
    // Once the script is spent the real value comes back: user data that was never set reads as
    // null.
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA, &data), VI_SUCCESS);
    EXPECT_EQ(data, nullptr);
}

TEST_F(VisaRecorder, RepliesFollowWritesAndReadsTimeOutOnWhatIsMissing) {
    ViSession rm = VI_NULL;
    ViSession vi = VI_NULL;
    ASSERT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
    ASSERT_EQ(viOpen(rm, "ASRL1::INSTR", VI_NO_LOCK, 0, &vi), VI_SUCCESS);
    const Bytes stray{0x15, 0x15};
    const Bytes ack{0x06};
    const Bytes reply{0x00, 1, 2, 3};
    // Bytes given to visarec_receive wait as input before any write, while visarec_reply queues
    // one reply per later write, in order, including an empty one.
    visarec_receive(stray.data(), 2);
    visarec_reply(ack.data(), 1);
    visarec_reply(nullptr, 0);  // the second write gets no answer
    visarec_reply(reply.data(), 4);

    const Bytes frame{0x01, 0x0A, 0xA9, 0x05, 0xAB, 0xCD, 0x00, 0x00, 0xC1};
    EXPECT_EQ(viFlush(vi, VI_IO_OUT_BUF), VI_SUCCESS);
    EXPECT_EQ(viFlush(vi, VI_IO_IN_BUF), VI_SUCCESS);  // the stray bytes go
    ViUInt32 count = 0;
    EXPECT_EQ(viWrite(vi, frame.data(), 9, &count), VI_SUCCESS);
    EXPECT_EQ(count, 9u);
    Bytes in(9, 0xEE);
    // The one-byte read gets the ack queued for the first write and ends on the count with
    // VI_SUCCESS_MAX_CNT.
    EXPECT_EQ(viRead(vi, in.data(), 1, &count), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(in[0], 0x06);

    EXPECT_EQ(viWrite(vi, ack.data(), 1, &count), VI_SUCCESS);
    // The second write had an empty reply, so there is nothing to read: the read times out with
    // count 0.
    EXPECT_EQ(viRead(vi, in.data(), 1, &count), VI_ERROR_TMO);
    EXPECT_EQ(count, 0u);

    // A null count pointer is accepted; the write is still logged and still takes the next queued
    // reply.
    EXPECT_EQ(viWrite(vi, ack.data(), 1, nullptr), VI_SUCCESS);
    // Asking for 9 bytes when only the 4-byte reply is queued returns those 4 with VI_ERROR_TMO.
    EXPECT_EQ(viRead(vi, in.data(), 9, &count), VI_ERROR_TMO);
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(Bytes(in.begin(), in.begin() + 4), reply);

    // Written data is logged as spaced upper-case hex, and a read is logged with the count it
    // asked for.
    EXPECT_EQ(std::string(visarec_record()),
              "viOpenDefaultRM()\n"
              "viOpen(1,\"ASRL1::INSTR\",0,0)\n"
              "viFlush(2,0x20)\n"
              "viFlush(2,0x10)\n"
              "viWrite(2,01 0A A9 05 AB CD 00 00 C1)\n"
              "viRead(2,1)\n"
              "viWrite(2,06)\n"
              "viRead(2,1)\n"
              "viWrite(2,06)\n"
              "viRead(2,9)\n");

    visarec_reset();
    EXPECT_STREQ(visarec_record(), "");
    EXPECT_EQ(viClose(vi), VI_ERROR_INV_OBJECT);  // sessions are forgotten too
    ASSERT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
    // Numbering restarts at 1 after the reset.
    EXPECT_EQ(rm, 1u);
}

TEST_F(VisaRecorder, ALoaderThatOpensItByPathSharesTheRecord) {
    // The library file named by VISA_RECORDER_PATH is loaded again by path with RTLD_LOCAL. A call
    // made through the dlsym pointer must show up in the record read through the linked-in
    // visarec_record, so both must reach one shared instance.
    void* library = dlopen(VISA_RECORDER_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using OpenDefaultRM = ViStatus (*)(ViPSession);
    const auto open = reinterpret_cast<OpenDefaultRM>(dlsym(library, "viOpenDefaultRM"));
    ASSERT_NE(open, nullptr);
    ViSession rm = VI_NULL;
    EXPECT_EQ(open(&rm), VI_SUCCESS);
    // Because the fixture reset the record, this call is its only line.
    EXPECT_STREQ(visarec_record(), "viOpenDefaultRM()\n");
    dlclose(library);
}

// Ramp key values: the 174-value dumps and where they stand, MOB_ERR_KEY_VALUES for a reader
// the phone refuses (and its error text), exactly 174 values moved, keys passed on unchanged.

#include "guarded_bytes.hpp"
#include "tx_test_support.hpp"

#include <array>

namespace halvar::test {
namespace {

using kestrun::KeyValueModel;

// Adds nothing to TxPower; the subclass only gives these tests their own suite name.
class TxKeyValues : public TxPower {};

// Size in bytes of one full table of 16-bit key values, used to size the buffers in the last test
// so that they end right after the last value.
constexpr size_t kTableBytes = MOB_KEY_VALUE_COUNT * sizeof(uint16_t);

// openSession without a link puts Handle=-1 in the call line. The writer still dumps all its
// values before it answers with the library error, and the phone is never reached.
TEST_F(TxKeyValues, WriterOnClosedLinkDumpsAll174ValuesBeforeTheErrorAnswer) {
    const int32_t s = openSession(3);
    // Rising values make the dump's order checkable: 0xFF00 + 170 = 0xffaa opens the short last
    // line, and 0xFF00 + 173 = 0xffad closes it.
    const std::vector<uint16_t> values = counting<uint16_t>(MOB_KEY_VALUE_COUNT, 0xFF00);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WWriteDR84IndexKeyValuesToZinlet(s, 3, values.data(), kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    ASSERT_EQ(lines.size(), 20u);  // call, 17 lines of ten values and one of four, answer
    EXPECT_EQ(lines[0], txCallLine("Mob_WWriteDR84IndexKeyValuesToZinlet( Handle=-1(COM1), eBandINfo=3(DCS_1800), "
                                   "&pwKeyValues ) Sess=1"));
    EXPECT_EQ(lines[1], infoLine("pwKeyValues={ 0xff00 0xff01 0xff02 0xff03 0xff04 0xff05 0xff06 0xff07 0xff08 0xff09 "));
    EXPECT_EQ(lines[18], infoLine("              0xffaa 0xffab 0xffac 0xffad }"));
    EXPECT_EQ(lines[19], failureLine("Mob_WWriteDR84IndexKeyValuesToZinlet() = 0xbffc19f7"));
    // A count of 0 shows that the closed link stops the write before the phone.
    EXPECT_EQ(KestrunSim_CallCount("WWriteDR84IndexKeyValuesToZinlet"), 0u);
}

// A table the phone never stored: the reader answers MOB_ERR_KEY_VALUES, then dumps the caller's
// values as they were; the error text is the phone's storage error ("block id not in use").
TEST_F(TxKeyValues, RefusedReadGivesKeyValuesStatusAndDumpsAfterTheAnswer) {
    const int32_t s = openLinkedSession(3);
    // A constant fill shows that a refused read leaves the caller's buffer as it was; the last
    // assertion checks the same thing.
    std::vector<uint16_t> values(MOB_KEY_VALUE_COUNT, 7);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadB96ZvIndexKeyValuesFromZinlet(s, 2, values.data(), kFile, kTxLine); }, lines),
              MOB_ERR_KEY_VALUES);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], txCallLine("Mob_WReadB96ZvIndexKeyValuesFromZinlet( Handle=1(COM1), eBandInfo=2(R_GSM_900), "
                                   "&pwKeyValues ) Sess=1"));
    // Here the failure answer comes at lines[1], ahead of the dump, which is the reverse of the
    // writer's order in the test above.
    EXPECT_EQ(lines[1], failureLine("Mob_WReadB96ZvIndexKeyValuesFromZinlet() = 0xbffc19fc"));
    EXPECT_EQ(lines[2], infoLine("pwKeyValues={ 0x0007 0x0007 0x0007 0x0007 0x0007 0x0007 0x0007 0x0007 0x0007 0x0007 "));
    EXPECT_EQ(lines[19], infoLine("              0x0007 0x0007 0x0007 0x0007 }"));
    EXPECT_EQ(values, std::vector<uint16_t>(MOB_KEY_VALUE_COUNT, 7));

    // The buffer starts zeroed, so the string comparison below depends only on what
    // _Mob_errorMessage writes.
    std::array<char, MOB_MESSAGE_SIZE> text{};
    EXPECT_EQ(_Mob_errorMessage(s, MOB_ERR_KEY_VALUES, text.data()), 0);
    // The refused read leaves storage error 2 on the simulated phone, and the message for
    // MOB_ERR_KEY_VALUES is expected to be the text for that storage error.
    EXPECT_EQ(kestrun::phone().error.storageError, 2);
    EXPECT_STREQ(text.data(), GiveEeErrorStringToErrorNum(2));
}

// Without a link the reader answers 0xbffc19f7, the library error, instead of the key-values
// status, and it still dumps after the answer.
TEST_F(TxKeyValues, ReaderOnClosedLinkGivesLibraryStatusNotKeyValues) {
    const int32_t s = openSession(3);
    std::vector<uint16_t> values(MOB_KEY_VALUE_COUNT, 0x1234);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadH73NIndexKeyValuesFromZinlet(s, 9, values.data(), kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], txCallLine("Mob_WReadH73NIndexKeyValuesFromZinlet( Handle=-1(COM1), eMobileSystem=9(not supported), "
                                   "&pwKeyValues ) Sess=1"));
    EXPECT_EQ(lines[1], failureLine("Mob_WReadH73NIndexKeyValuesFromZinlet() = 0xbffc19f7"));
    // rfind(..., 0) == 0 only checks that the line starts with this text; the rest of the dump is
    // not compared.
    EXPECT_EQ(lines[2].rfind(infoLine("pwKeyValues={ 0x1234 0x1234"), 0), 0u);
}

// A band outside its table goes to the phone unchanged (which refuses it).
TEST_F(TxKeyValues, KeyOutsideItsTableIsPassedOn) {
    const int32_t s = openLinkedSession(1);
    std::vector<uint16_t> values(MOB_KEY_VALUE_COUNT, 0);
    Lines lines;
    // Band 9 reaches the phone (call count 1), which rejects it with a parameter error. Unlike the
    // stored-table refusal, the expected lines hold no dump.
    EXPECT_EQ(run([&] { return _Mob_WReadB96ZvIndexKeyValuesFromZinlet(s, 9, values.data(), kFile, kTxLine); }, lines),
              MOB_ERR_KEY_VALUES);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WReadB96ZvIndexKeyValuesFromZinlet( Handle=1(COM1), eBandInfo=9(not supported), "
                                       "&pwKeyValues ) Sess=1"),
                            failureLine("Mob_WReadB96ZvIndexKeyValuesFromZinlet() = 0xbffc19fc")}));
    EXPECT_EQ(KestrunSim_CallCount("WReadB96ZvIndexKeyValuesFromZinlet"), 1u);
    EXPECT_EQ(kestrun::phone().error.code, KESTRUN_ERR_PARAMETER);
}

// Tables in memory that ends right after the 174th value: writers store them whole and
// readers fill them whole, nothing beyond.
TEST_F(TxKeyValues, TablesMoveExactly174Values) {
    const int32_t s = openLinkedSession(0);
    using Write = int32_t (*)(int32_t, int32_t, const uint16_t*, const char*, int32_t);
    using Read = int32_t (*)(int32_t, int32_t, uint16_t*, const char*, int32_t);
    // Each model links its store key in phone().keyValues to its writer and reader, so one loop
    // body can cover all six.
    struct Model {
        KeyValueModel store;
        Write write;
        Read read;
    };
    const Model models[] = {
        {KeyValueModel::H73N, _Mob_WWriteH73NIndexKeyValuesToZinlet, _Mob_WReadH73NIndexKeyValuesFromZinlet},
        {KeyValueModel::F84, _Mob_WWriteF84IndexKeyValuesToZinlet, _Mob_WReadF84IndexKeyValuesFromZinlet},
        {KeyValueModel::B96Kv, _Mob_WWriteB96KvIndexKeyValuesToZinlet, _Mob_WReadB96KvIndexKeyValuesFromZinlet},
        {KeyValueModel::DR84, _Mob_WWriteDR84IndexKeyValuesToZinlet, _Mob_WReadDR84IndexKeyValuesFromZinlet},
        {KeyValueModel::B96Zv, _Mob_WWriteB96ZvIndexKeyValuesToZinlet, _Mob_WReadB96ZvIndexKeyValuesFromZinlet},
        {KeyValueModel::B96Dz, _Mob_WWriteB96DzIndexKeyValuesToZinlet, _Mob_WReadB96DzIndexKeyValuesFromZinlet},
    };
    // Counting up from 500 gives each slot a distinct value, so a shifted or short copy cannot
    // pass as equal.
    const std::vector<uint16_t> given = counting<uint16_t>(MOB_KEY_VALUE_COUNT, 500);
    for (const Model& m : models) {
        // The model's number appears in any failure message, which tells the six loop passes
        // apart.
        SCOPED_TRACE(static_cast<int>(m.store));
        GuardedBytes written(given.data(), kTableBytes);
        // Every model writes block 1, which is the slot read back from phone().keyValues on the
        // next line.
        ASSERT_EQ(m.write(s, 1, reinterpret_cast<const uint16_t*>(written.data()), kFile, kTxLine), 0);
        const kestrun::KeyValues& stored = phone().keyValues[m.store][1];
        EXPECT_EQ(std::vector<uint16_t>(stored.begin(), stored.end()), given);

        const std::vector<uint16_t> zeros(MOB_KEY_VALUE_COUNT, 0);
        // The read buffer starts as zeros, so a reader that fills fewer than 174 values leaves
        // zeros and fails the comparison with given.
        GuardedBytes read(zeros.data(), kTableBytes);
        ASSERT_EQ(m.read(s, 1, reinterpret_cast<uint16_t*>(read.data()), kFile, kTxLine), 0);
        const uint16_t* values = reinterpret_cast<const uint16_t*>(read.data());
        EXPECT_EQ(std::vector<uint16_t>(values, values + MOB_KEY_VALUE_COUNT), given);
    }
}

}  // namespace
}  // namespace halvar::test

// The frame's variants, each shown through an operation that exists only in this test. The
// operations call a fake outside function that records the link handles it gets and answers
// what the test sets; everything else is the real frame.

#include "driver_fixture.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

struct FakeOutside {
    int32_t answer = 1;
    std::vector<int32_t> handles;
    int32_t operator()(int32_t handle) {
        handles.push_back(handle);
        return answer;
    }
};
// A single instance shared by every operation below. SetUp and most cases reset it, so its handle
// log shows exactly which calls one case made.
FakeOutside outside;

// The value must equal the line of checkedOp's precondition list, which sits five lines below,
// because two tests compare the reported line and the standard error text against it; adding or
// removing a line in between breaks both.
constexpr int32_t kCheckedLine = __LINE__ + 5;  // the line of checkedOp's preconditions

// Preconditions that name themselves: "instrSession > 0" first, then the pointer.
int32_t checkedOp(int32_t instrSession, uint8_t* pbStartX, const char* file, int32_t line) {
    // Each precondition is tested in list order, and only the first broken one is reported. A
    // broken one refuses with MOB_ERR_LIBRARY before any line or outside call. Only a session of 0
    // breaks the first; -3 and 7 pass it and are then refused by the session lookup.
    DriverOp op(instrSession, file, line,
                {{instrSession != 0, "instrSession > 0"}, {pbStartX != nullptr, "pbStartX != NULL"}});
    OP_CALL_LINE(op, "Mob_WChecked( Handle=%d(COM%d), &pbStartX ) Sess=%d", op.handle(), op.com(),
                 instrSession);
    // With a linked session and an answer of 1 the status becomes 0. The handle passed on is the
    // session's link handle, 1 for COM1 in the tests.
    op.run([&](int32_t handle) { return outside(handle); });
    // valueAt reads through the pointer for the answer line, so the line shows *pbStartX=5 for the
    // value set by the test.
    OP_ANSWER_LINE(op, "Mob_WChecked( *pbStartX=%d ) = %#0x", valueAt(pbStartX), op.status());
    return op.status();
}

// An operation on a shared body: a broken session rule is reported with this line.
constexpr int32_t kSharedBodyLine = __LINE__ + 2;
// The session rule is checked inside the shared linkOnlyOperation body, yet a session of 0 is
// reported with kSharedBodyLine, the line of this call, not a line inside the body.
int32_t sharedBodyOp(int32_t instrSession, const char* file, int32_t line) {
    return linkOnlyOperation("Mob_WShared", [](int32_t handle) { return outside(handle); }, instrSession, file,
                             line, LinkOnlyLines::Standard, SessionRule::Positive);
}

// Session-bound, but the outside function is called with the link handle as it is.
int32_t unlinkedOp(int32_t instrSession, const char* file, int32_t line) {
    // There are no preconditions here, so an unknown session (9 in the tests) is refused as
    // MOB_ERR_SESSION_UNKNOWN without calling the outside function.
    DriverOp op(instrSession, file, line);
    OP_CALL_LINE(op, "Mob_WUnlinked(Handle=%d(COM%d))", op.handle(), op.com());
    // No link test is made: a closed session's handle, -1, reaches the outside function. Its
    // answer alone decides the result, so 1 gives 0 and 0 gives MOB_ERR_LIBRARY.
    op.runWithoutLinkTest([&](int32_t handle) { return outside(handle); });
    OP_ANSWER_LINE(op, "Mob_WUnlinked() = %#0x", op.status());
    return op.status();
}

// Two sessions; the lines follow the phone session's own level, the level in force stays.
int32_t twoSessionOp(int32_t sesMob, int32_t sesIrDA, int32_t* panz_error, const char* file,
                     int32_t line) {
    // With kOwnTraceLevel, the lines follow sesMob's session level and iTraceLev is left as it
    // was. Even so, the level in force still decides whether the error-detail line is added.
    DriverOp op(kOwnTraceLevel, sesMob, file, line,
                {{sesMob != 0, "sesMob > 0"}, {sesIrDA != 0, "sesIrDA > 0"}});
    // A partner session that is invalid (-2) or unknown (9) refuses the operation before any line,
    // with the matching session status.
    const SessionLink partner = op.lookUpSession(sesIrDA);
    OP_CALL_LINE(op, "Mob_WTwo( MobHandle=%d(COM%d), IrDAHandle=%d(COM%d), &panz_error ) MobSess=%d, IrDASess=%d",
                 op.handle(), op.com(), partner.handle, partner.com(), sesMob, sesIrDA);
    // This check runs after the call line, so a closed partner link or a null panz_error still
    // writes the call and answer lines. It fails with MOB_ERR_LIBRARY and leaves *panz_error and
    // the outside log untouched.
    op.require(partner.linkOpen() && panz_error != nullptr);
    op.run([&](int32_t handle) {
        // The partner's handle is logged before the fake logs the phone's, which is why the test
        // expects {2, 1}.
        outside.handles.push_back(partner.handle);
        *panz_error = 3;
        return outside(handle);
    });
    // When the level in force is 4 and the status is a failure, a "VUD-Error" detail line follows.
    // At level 3 it does not.
    OP_ANSWER_LINE(op, "Mob_WTwo( *panz_error=%d ) = %#0x", valueAt(panz_error), op.status());
    return op.status();
}

// A 16-bit code in place of the status.
uint16_t codeOp(int32_t instrSession, const char* file, int32_t line) {
    DriverOp op(instrSession, file, line, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WCode( Handle=%d(COM%d)) Sess=%d", op.handle(), op.com(), instrSession);
    // Refusals such as session 0 or an unknown session give 998 with no lines. A closed link gives
    // 999 and still writes both lines. Otherwise the answer is narrowed to 16 bits: 0x12345 gives
    // 0x2345 (9029) and -1 gives 65535.
    const uint16_t code = op.runForCode([&](int32_t handle) { return outside(handle); },
                                        CodesWithoutCall<uint16_t>{.refused = 998, .linkClosed = 999});
    // The code is printed with %d, and the answer line always takes the success form, since there
    // is no status to judge.
    OP_ANSWER_LINE(op, "Mob_WCode() = %d", code);
    return code;
}

// A false answer that means a status of its own.
int32_t keyValuesOp(int32_t instrSession, const char* file, int32_t line) {
    DriverOp op(instrSession, file, line);
    OP_CALL_LINE(op, "Mob_WKeys( Handle=%d(COM%d) ) Sess=%d", op.handle(), op.com(), instrSession);
    // On an open link, a false answer becomes MOB_ERR_KEY_VALUES (0xbffc19fc). A closed link still
    // gives MOB_ERR_LIBRARY.
    op.runFailingWith(MOB_ERR_KEY_VALUES, [&](int32_t handle) { return outside(handle); });
    OP_ANSWER_LINE(op, "Mob_WKeys() = %#0x", op.status());
    return op.status();
}

// szName may fill all eight bytes with no terminator, so its line prints at most eight characters.
struct Adjustment {
    int16_t SpgX0;
    uint8_t ucDevice;
    char szName[8];
};

// Member lines of an input record, before the link test.
int32_t recordOp(int32_t instrSession, const Adjustment* pAdj, const char* file, int32_t line) {
    DriverOp op(instrSession, file, line);
    OP_CALL_LINE(op, "Mob_WRecord( Handle=%d(COM%d), &pAdj ) Sess=%d", op.handle(), op.com(),
                 instrSession);
    // The value is widened signed first, so -1 shows as 4294967295 rather than 65535. On a null
    // record, memberOf yields 0.
    OP_MEMBER_LINE(op, "pAdj.SpgX0    = %u",
                   static_cast<uint32_t>(static_cast<int32_t>(memberOf(pAdj, &Adjustment::SpgX0))));
    OP_MEMBER_LINE(op, "pAdj.ucDevice = %u", memberOf(pAdj, &Adjustment::ucDevice));
    // shownLength caps the print at the eight bytes of the field. A null record shows an empty
    // name.
    OP_MEMBER_LINE(op, "pAdj.szName   = \"%.*s\"", shownLength(memberOf(pAdj, &Adjustment::szName), 8),
                   textOf(memberOf(pAdj, &Adjustment::szName)));
    // The member lines are written before this check, so a null record is traced as zeros and then
    // fails with MOB_ERR_LIBRARY.
    op.require(pAdj != nullptr);
    op.run([&](int32_t handle) { return outside(handle); });
    OP_ANSWER_LINE(op, "Mob_WRecord( ) = %#0x", op.status());
    return op.status();
}

class FrameVariants : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        // Each test starts with answer 1 and an empty handle log.
        outside = FakeOutside{};
    }
};

TEST_F(FrameVariants, BrokenPreconditionsRefuseUntracedAndNameThemselves) {
    const int32_t s = openLinkedSession(9);
    uint8_t x = 5;
    struct Case {
        int32_t session;
        uint8_t* pointer;
        int32_t status;
        const char* broken;  // null: no precondition broken
    };
    // A null broken text marks cases that are refused by the session lookup instead of a
    // precondition. These cases leave the earlier report in place.
    const Case cases[] = {
        {0, &x, MOB_ERR_LIBRARY, "instrSession > 0"},
        {s, nullptr, MOB_ERR_LIBRARY, "pbStartX != NULL"},
        {0, nullptr, MOB_ERR_LIBRARY, "instrSession > 0"},  // tested in parameter order
        {-3, &x, MOB_ERR_SESSION_INVALID, nullptr},         // only 0 breaks it
        {7, &x, MOB_ERR_SESSION_UNKNOWN, nullptr},
    };
    for (const Case& c : cases) {
        // A report is seeded before every call, so a case that reports nothing can be told apart
        // from one that reports a stale text.
        reportBrokenPrecondition(Precondition{false, "earlier"});
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = checkedOp(c.session, c.pointer, "main", 7); });
        EXPECT_EQ(status, c.status) << c.session;
        EXPECT_TRUE(lines.empty()) << c.session;
        const BrokenPrecondition& report = lastBrokenPrecondition();
        if (c.broken == nullptr) {
            EXPECT_STREQ(report.text, "earlier") << c.session;
            continue;
        }
        EXPECT_STREQ(report.text, c.broken) << c.session;
        EXPECT_STREQ(report.module, "mob_fctsZelmex");
        EXPECT_EQ(report.line, kCheckedLine);
    }
    // No case above reaches the outside function.
    EXPECT_TRUE(outside.handles.empty());

    const Lines lines = captureLines([&] { EXPECT_EQ(checkedOp(s, &x, "main", 7), 0); });
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_WChecked( Handle=1(COM1), &pbStartX ) Sess=1 in File \"main\" Line 7",
                            "(3A)    Mob_WChecked( *pbStartX=5 ) = 0 (SUCCESS)"}));
}

// A broken precondition is reported on standard error as a failed assertion is, and the
// process goes on: the operation refuses it and the next call runs as ever.
TEST_F(FrameVariants, ABrokenPreconditionIsReportedOnStandardErrorAndTheProcessGoesOn) {
    const int32_t s = openLinkedSession(1);
    uint8_t x = 5;
    // program_invocation_short_name is the GNU name of the running program. The expected text
    // copies the layout of a failed assert message, with the module in place of a file name.
    const std::string program = program_invocation_short_name;
    const std::string reportAt = program + ": mob_fctsZelmex:" + std::to_string(kCheckedLine) + ": ";
    struct Case {
        int32_t session;
        uint8_t* pointer;
        std::string report;
    };
    const Case cases[] = {
        {0, &x, reportAt + "Assertion `instrSession > 0' failed.\n"},
        {s, nullptr, reportAt + "Assertion `pbStartX != NULL' failed.\n"},
        {0, nullptr, reportAt + "Assertion `instrSession > 0' failed.\n"},  // the first one only
        {s, &x, ""},
    };
    // Only the last case passes every check. It writes its two lines and calls the outside
    // function once, with handle 1.
    for (const Case& c : cases) {
        int32_t status = -1;
        Lines lines;
        ::testing::internal::CaptureStderr();
        lines = captureLines([&] { status = checkedOp(c.session, c.pointer, "main", 7); });
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.report) << c.session;
        EXPECT_EQ(status, c.report.empty() ? 0 : MOB_ERR_LIBRARY) << c.session;
        EXPECT_EQ(lines.size(), c.report.empty() ? 2u : 0u) << c.session;
    }
    EXPECT_EQ(outside.handles, (std::vector<int32_t>{1}));

    // An operation on a shared body names its own line, not the body's.
    ::testing::internal::CaptureStderr();
    // The report names kSharedBodyLine, the caller's line.
    EXPECT_EQ(sharedBodyOp(0, "main", 7), MOB_ERR_LIBRARY);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              program + ": mob_fctsZelmex:" + std::to_string(kSharedBodyLine) +
                  ": Assertion `instrSession > 0' failed.\n");
}

TEST_F(FrameVariants, WithoutLinkTestTheOutsideFunctionGetsTheHandleEvenWhenClosed) {
    const int32_t open = openLinkedSession(1);
    // The session is opened on COM3 with its link closed, so its handle is -1.
    const int32_t closed = openSession(1, 3);
    struct Case {
        int32_t session;
        int32_t answer;
        int32_t status;
        Lines lines;
    };
    const Case cases[] = {
        {open, 1, 0,
         {"(3C)    Mob_WUnlinked(Handle=1(COM1)) in File \"main\" Line 7",
          "(3A)    Mob_WUnlinked() = 0 (SUCCESS)"}},
        {closed, 1, 0,
         {"(3C)    Mob_WUnlinked(Handle=-1(COM3)) in File \"main\" Line 7",
          "(3A)    Mob_WUnlinked() = 0 (SUCCESS)"}},
        {closed, 0, MOB_ERR_LIBRARY,
         {"(3C)    Mob_WUnlinked(Handle=-1(COM3)) in File \"main\" Line 7",
          "(3A)E   Mob_WUnlinked() = 0xbffc19f7 (ERROR)"}},
    };
    for (const Case& c : cases) {
        outside = FakeOutside{c.answer, {}};
        int32_t status = -1;
        const Lines lines = captureLines([&] { status = unlinkedOp(c.session, "main", 7); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(lines, c.lines);
        // Every case, closed link included, calls the outside function once.
        EXPECT_EQ(outside.handles, (std::vector<int32_t>{c.session == open ? 1 : -1}));
    }

    outside = FakeOutside{};
    EXPECT_EQ(unlinkedOp(9, "main", 7), MOB_ERR_SESSION_UNKNOWN);
    EXPECT_TRUE(outside.handles.empty());
}

TEST_F(FrameVariants, OwnTraceLevelLeavesTheLevelInForceWhichStillGovernsTheErrorDetail) {
    // Ports 2 and 4 get phones for the partner session and, later, for quietPhone.
    for (int32_t com : {2, 4}) ASSERT_EQ(KestrunSim_ConnectPhone(com, 1), 0);  // cable and IrDA ports
    const int32_t phone = openLinkedSession(1);
    const int32_t partner = openLinkedSession(3, 2);
    const std::string call =
        "(3C)    Mob_WTwo( MobHandle=1(COM1), IrDAHandle=2(COM2), &panz_error ) MobSess=1, "
        "IrDASess=2 in File \"main\" Line 7";
    struct Case {
        int32_t levelInForce;
        int32_t answer;
        Lines lines;
    };
    const Case cases[] = {
        {0, 1, {call, "(3A)    Mob_WTwo( *panz_error=3 ) = 0 (SUCCESS)"}},
        {3, 0, {call, "(3A)E   Mob_WTwo( *panz_error=3 ) = 0xbffc19f7 (ERROR)"}},
        {4, 0,
         {call, "(3A)E   Mob_WTwo( *panz_error=3 ) = 0xbffc19f7 (ERROR)",
          "(3A)E   VUD-Error: No error (0)"}},
    };
    for (const Case& c : cases) {
        outside = FakeOutside{c.answer, {}};
        // The level in force is set directly. Lines appear even at level 0 because the phone
        // session's own level, 1, governs them.
        iTraceLev = c.levelInForce;
        int32_t count = 0;
        const Lines lines = captureLines([&] { twoSessionOp(phone, partner, &count, "main", 7); });
        EXPECT_EQ(lines, c.lines) << c.levelInForce;
        // The operation must leave the level in force exactly as set.
        EXPECT_EQ(iTraceLev, c.levelInForce);
        EXPECT_EQ(outside.handles, (std::vector<int32_t>{2, 1}));  // partner's, then phone's
    }

    // The phone session's level 0 silences the operation, whatever the partner's level and
    // the level in force.
    const int32_t quietPhone = openLinkedSession(0, 4);
    iTraceLev = 9;
    int32_t count = 0;
    // A phone session level of 0 yields no lines, even with the level in force at 9.
    EXPECT_TRUE(captureLines([&] { twoSessionOp(quietPhone, partner, &count, "main", 7); }).empty());
    EXPECT_EQ(iTraceLev, 9);
}

TEST_F(FrameVariants, SecondSessionRefusalsAndItsClosedLink) {
    const int32_t phone = openLinkedSession(1);
    const int32_t closedPartner = openSession(5, 2);
    // Every refusal must leave this value of 2 unchanged.
    iTraceLev = 2;
    struct Case {
        int32_t sesMob;
        int32_t sesIrDA;
        int32_t status;
        const char* broken;
    };
    const Case refused[] = {
        {0, closedPartner, MOB_ERR_LIBRARY, "sesMob > 0"},
        {phone, 0, MOB_ERR_LIBRARY, "sesIrDA > 0"},
        {phone, -2, MOB_ERR_SESSION_INVALID, nullptr},
        {phone, 9, MOB_ERR_SESSION_UNKNOWN, nullptr},
        {9, phone, MOB_ERR_SESSION_UNKNOWN, nullptr},
    };
    for (const Case& c : refused) {
        int32_t status = 0;
        int32_t count = 0;
        const Lines lines =
            captureLines([&] { status = twoSessionOp(c.sesMob, c.sesIrDA, &count, "main", 7); });
        EXPECT_EQ(status, c.status) << c.sesMob << "/" << c.sesIrDA;
        EXPECT_TRUE(lines.empty());
        if (c.broken != nullptr) {
            EXPECT_STREQ(lastBrokenPrecondition().text, c.broken);
        }
        EXPECT_EQ(iTraceLev, 2);
    }

    // The count starts at 11 so the answer line proves *panz_error was never written.
    int32_t count = 11;
    int32_t status = 0;
    const Lines lines =
        captureLines([&] { status = twoSessionOp(phone, closedPartner, &count, "main", 7); });
    // A closed partner fails at the require step, after the call line. Its handle shows as -1.
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_WTwo( MobHandle=1(COM1), IrDAHandle=-1(COM2), &panz_error ) "
                            "MobSess=1, IrDASess=2 in File \"main\" Line 7",
                            "(3A)E   Mob_WTwo( *panz_error=11 ) = 0xbffc19f7 (ERROR)"}));
    EXPECT_TRUE(outside.handles.empty());
}

TEST_F(FrameVariants, CodeResultsAnswerInTheSuccessFormWhateverTheCode) {
    const int32_t open = openLinkedSession(4);
    const int32_t closed = openSession(4, 2);
    const std::string openCall = "(3C)    Mob_WCode( Handle=1(COM1)) Sess=1 in File \"main\" Line 7";
    struct Case {
        int32_t session;
        int32_t answer;
        uint16_t code;
        Lines lines;
    };
    const Case cases[] = {
        {0, 1, 998, {}},
        {9, 1, 998, {}},
        {closed, 1, 999,
         {"(3C)    Mob_WCode( Handle=-1(COM2)) Sess=2 in File \"main\" Line 7",
          "(3A)    Mob_WCode() = 999 (SUCCESS)"}},
        {open, 0, 0, {openCall, "(3A)    Mob_WCode() = 0 (SUCCESS)"}},
        {open, 0x12345, 0x2345, {openCall, "(3A)    Mob_WCode() = 9029 (SUCCESS)"}},
        {open, -1, 65535, {openCall, "(3A)    Mob_WCode() = 65535 (SUCCESS)"}},
    };
    for (const Case& c : cases) {
        outside = FakeOutside{c.answer, {}};
        uint16_t code = 0;
        const Lines lines = captureLines([&] { code = codeOp(c.session, "main", 7); });
        EXPECT_EQ(code, c.code) << c.session << " " << c.answer;
        EXPECT_EQ(lines, c.lines) << c.session << " " << c.answer;
    }
}

TEST_F(FrameVariants, AFalseAnswerCanMeanAnotherStatusWhileAClosedLinkStaysALibraryError) {
    const int32_t open = openLinkedSession(1);
    const int32_t closed = openSession(1, 2);
    struct Case {
        int32_t session;
        int32_t answer;
        int32_t status;
        std::string answerLine;
    };
    const Case cases[] = {
        {open, 1, 0, "(3A)    Mob_WKeys() = 0 (SUCCESS)"},
        {open, 0, MOB_ERR_KEY_VALUES, "(3A)E   Mob_WKeys() = 0xbffc19fc (ERROR)"},
        {closed, 0, MOB_ERR_LIBRARY, "(3A)E   Mob_WKeys() = 0xbffc19f7 (ERROR)"},
    };
    for (const Case& c : cases) {
        outside = FakeOutside{c.answer, {}};
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = keyValuesOp(c.session, "main", 7); });
        EXPECT_EQ(status, c.status);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.answerLine);
    }
}

TEST_F(FrameVariants, RecordMemberLinesAtLevel3ReadANullRecordAsZeros) {
    // The name fills its room, without a terminator.
    const Adjustment adj{-1, 200, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}};
    struct Case {
        int32_t level;
        const Adjustment* record;
        Lines lines;
    };
    const std::string call = "(3C)    Mob_WRecord( Handle=1(COM1), &pAdj ) Sess=1 in File \"main\" Line 7";
    const Case cases[] = {
        {2, &adj, {call, "(3A)    Mob_WRecord( ) = 0 (SUCCESS)"}},
        {3, &adj,
         {call, "(3I)      pAdj.SpgX0    = 4294967295 in File \"main\" Line 7",
          "(3I)      pAdj.ucDevice = 200 in File \"main\" Line 7",
          "(3I)      pAdj.szName   = \"abcdefgh\" in File \"main\" Line 7",
          "(3A)    Mob_WRecord( ) = 0 (SUCCESS)"}},
        {3, nullptr,
         {call, "(3I)      pAdj.SpgX0    = 0 in File \"main\" Line 7",
          "(3I)      pAdj.ucDevice = 0 in File \"main\" Line 7",
          "(3I)      pAdj.szName   = \"\" in File \"main\" Line 7",
          "(3A)E   Mob_WRecord( ) = 0xbffc19f7 (ERROR)"}},
    };
    // Sessions and the phone simulation are reset in each case, so the new session again gets
    // session 1 on COM1, as the expected call line needs.
    for (const Case& c : cases) {
        forgetAllSessions();
        KestrunSim_Reset();
        const int32_t s = openLinkedSession(c.level);
        const Lines lines = captureLines([&] { recordOp(s, c.record, "main", 7); });
        // At level 2 no member lines appear; at level 3 each member gets one.
        EXPECT_EQ(lines, c.lines) << c.level;
    }
}

TEST_F(FrameVariants, NoLineIsBuiltWhenTheTraceSessionHasNoOutput) {
    const int32_t s = openLinkedSession(9);
    // Terminal off, file output on but no file open yet: no output.
    int32_t session = 0;
    ASSERT_EQ(tracer_init("TERMINAL:0:FILE:1:MAXFILES:010:FILENAME:tracefile", &session), TRACER_SUCCESS);
    ASSERT_EQ(session, tracerSession());
    // The trace buffer is seeded with text, so an unchanged buffer proves no line was formatted.
    std::strcpy(cTrcBuf, "untouched");
    outside = FakeOutside{0, {}};
    EXPECT_EQ(keyValuesOp(s, "main", 7), MOB_ERR_KEY_VALUES);
    EXPECT_STREQ(cTrcBuf, "untouched");
    // Without output, the failure's error detail is not fetched from the simulation either.
    EXPECT_EQ(KestrunSim_CallCount("WComGetLastError"), 0u);  // no error detail fetched

    // With the trace file as the only output the lines are built and written as ever.
    ASSERT_EQ(tracer_openFile(tracerSession()), TRACER_SUCCESS);
    keyValuesOp(s, "main", 7);
    ASSERT_EQ(tracer_closeFile(tracerSession()), TRACER_SUCCESS);
    Lines written;
    // Every file the tracer wrote under "tracefiles" is read, and its time stamps are removed
    // before the lines are compared.
    for (const auto& file : std::filesystem::directory_iterator("tracefiles")) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) written.push_back(withoutTimeStamp(line));
    }
    EXPECT_EQ(written, (Lines{"(3C)    Mob_WKeys( Handle=1(COM1) ) Sess=1 in File \"main\" Line 7",
                              "(3A)E   Mob_WKeys() = 0xbffc19fc (ERROR)",
                              "(3A)E   VUD-Error: No error (0)"}));
}

}  // namespace
}  // namespace halvar::test

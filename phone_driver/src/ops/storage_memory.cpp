// Memory by address and EEPROM; flash file system, voice memos, user data and OTP data.

#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_storage.h"
#include "kestrun.h"

using namespace halvar;

namespace {

// Bytes of a range given in either order: the difference read as signed, made positive.
uint32_t rangeCount(uint32_t start, uint32_t end) {
    // Unsigned subtraction wraps, so a reversed range gives a huge value that reads as negative
    // once signed. Example: start 0x1FF, end 0x100 gives 0xFFFFFF01, which is -255 as signed and
    // 255 after negation; start 0x100, end 0x1FF gives 255 directly; equal addresses give 0.
    const uint32_t difference = end - start;
    return static_cast<int32_t>(difference) < 0 ? 0u - difference : difference;
}

// Addresses that the texts print with "%d".
int32_t signedAddress(uint32_t address) { return static_cast<int32_t>(address); }

// Length of each FFS record dump; the asserts below tie it to the record sizes so a dump stays
// within one record.
constexpr uint32_t kFfsDumpBytes = 8;
static_assert(sizeof(MobFfsIdentBlockInfo) == 8 && sizeof(MobFfsIdentInfo) == 8);
// The caller's void pointers are cast to the Kestrun record types at the call, so this assert
// makes the build fail if those types and the halvar_storage.h types differ in size.
static_assert(sizeof(MobFfsIdentBlockInfo) == sizeof(KestrunFfsIdentBlockInfo) &&
                  sizeof(MobFfsIdentInfo) == sizeof(KestrunFfsIdentInfo),
              "Kestrun fills exactly the FFS records that halvar_storage.h names");
static_assert(kFfsDumpBytes <= sizeof(MobFfsIdentBlockInfo) && kFfsDumpBytes <= sizeof(MobFfsIdentInfo));

// A copy of at most the first 15 characters of a 16-character text buffer, terminated;
// "(null)" for none.
struct BoundedText {
    explicit BoundedText(const char* source) { copyText(text, sizeof text, shownText(source)); }
    char text[16];
};

}  // namespace

extern "C" int32_t _Mob_WPeekByte(int32_t instrSession, uint32_t dwAddress, uint8_t* pbByte,
                                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Addresses go through signedAddress here, so one at or above 0x80000000 is logged as
    // negative, e.g. 0x80000000 as -2147483648; the peek-memory and poke texts print addresses in
    // hex instead.
    OP_CALL_LINE(op, "Mob_WPeekByte( Handle=%d(COM%d), dwAddress=%d, &pbByte ) Sess=%d", op.handle(),
                 op.com(), signedAddress(dwAddress), instrSession);
    // The pointer check comes after the call line, so the call is logged even when pbByte is null;
    // the other read wrappers in this file keep the same order.
    op.require(pbByte != nullptr);
    op.run([&](int32_t handle) { return WPeekByte(handle, dwAddress, pbByte); });
    OP_ANSWER_LINE(op, "Mob_WPeekByte( Handle=%d(COM%d), dwAddress=%d, *pbByte=%#04x ) = %#0x", op.handle(),
                   op.com(), signedAddress(dwAddress), valueAt(pbByte), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WPeekWord(int32_t instrSession, uint32_t dwAddress, uint16_t* pwWord,
                                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WPeekWord( Handle=%d(COM%d), dwAddress=%d, &pwWord ) Sess=%d", op.handle(),
                 op.com(), signedAddress(dwAddress), instrSession);
    op.require(pwWord != nullptr);
    op.run([&](int32_t handle) { return WPeekWord(handle, dwAddress, pwWord); });
    OP_ANSWER_LINE(op, "Mob_WPeekWord( Handle=%d(COM%d), dwAddress=%d, *pwWord=%#06x ) = %#0x", op.handle(),
                   op.com(), signedAddress(dwAddress), valueAt(pwWord), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WPeekMemory(int32_t instrSession, uint32_t dwStartAddress, uint32_t dwEndAddress,
                                    uint8_t* pbData, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WPeekMemory( Handle=%d(COM%d), dwStartAddress=%#x(hex), dwEndAddress=%#x(hex), "
                 "&pbData ) Sess=%d",
                 op.handle(), op.com(), dwStartAddress, dwEndAddress, instrSession);
    op.require(pbData != nullptr);
    // The range is passed on in the order given; only the dump length below is made independent of
    // order through rangeCount.
    op.run([&](int32_t handle) { return WPeekMemory(handle, dwStartAddress, dwEndAddress, pbData); });
    OP_ANSWER_LINE(op, "Mob_WPeekMemory( dwStartAddress=%#x(hex), dwEndAddress=%#x(hex), &pbData ) = %#0x",
                   dwStartAddress, dwEndAddress, op.status());
    // Dumped after the call so it shows what was read; the length is the distance between the
    // addresses, so 0x1000 to 0x10FF dumps 0xFF bytes.
    op.dump(rangeCount(dwStartAddress, dwEndAddress), pbData, "pbData");
    return op.status();
}

extern "C" int32_t _Mob_WPokeByte(int32_t instrSession, uint32_t dwAddress, uint8_t bByte,
                                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WPokeByte( Handle=%d(COM%d), dwAddress=%#x(hex), bByte=%#x(hex) ) Sess=%d",
                 op.handle(), op.com(), dwAddress, bByte, instrSession);
    // A byte or word poke takes its value by value, so there is no pointer condition and nothing
    // to dump.
    op.run([&](int32_t handle) { return WPokeByte(handle, dwAddress, bByte); });
    OP_ANSWER_LINE(op, "Mob_WPokeByte() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WPokeWord(int32_t instrSession, uint32_t dwAddress, uint16_t wWord,
                                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WPokeWord( Handle=%d(COM%d), dwAddress=%#x(hex), wWord=%#x(hex) ) Sess=%d",
                 op.handle(), op.com(), dwAddress, wWord, instrSession);
    op.run([&](int32_t handle) { return WPokeWord(handle, dwAddress, wWord); });
    OP_ANSWER_LINE(op, "Mob_WPokeWord() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WPokeMemory(int32_t instrSession, uint32_t dwStartAddress, uint32_t dwEndAddress,
                                    const uint8_t* pbData, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WPokeMemory( Handle=%d(COM%d), dwStartAddress=%#x(hex), dwEndAddress%#x(hex), "
                 "&pbData ) Sess=%d",
                 op.handle(), op.com(), dwStartAddress, dwEndAddress, instrSession);
    op.dump(rangeCount(dwStartAddress, dwEndAddress), pbData, "pbData");
    op.require(pbData != nullptr);
    op.run([&](int32_t handle) { return WPokeMemory(handle, dwStartAddress, dwEndAddress, pbData); });
    OP_ANSWER_LINE(op, "Mob_WPokeMemory() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WReadEEPROM(int32_t instrSession, uint8_t bEepromParam1, uint8_t bEepromParam2,
                                    uint16_t wByteCount, uint8_t* pbData, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WReadEEPROM(Handle=%d(COM%d), %d, %d, %d, &pbData ) Sess=%d", op.handle(), op.com(),
                 bEepromParam1, bEepromParam2, wByteCount, instrSession);
    op.require(pbData != nullptr);
    // Both EEPROM parameters and the byte count pass through unchanged; wByteCount alone sets the
    // dump length after the call.
    op.run([&](int32_t handle) { return WReadEEPROM(handle, bEepromParam1, bEepromParam2, wByteCount, pbData); });
    OP_ANSWER_LINE(op, "Mob_WReadEEPROM() = %#0x", op.status());
    // Here the answer line is written before the dump, whereas the FFS wrapper dumps both records
    // first.
    op.dump(wByteCount, pbData, "pbData");
    return op.status();
}

extern "C" int32_t _Mob_WWriteEEPROM(int32_t instrSession, uint8_t bEepromParam1, uint8_t bEepromParam2,
                                     uint16_t wByteCount, const uint8_t* pbData, const char* pszCallerFile,
                                     int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WWriteEEPROM(Handle=%d(COM%d), %d, %d, %d, &pbData ) Sess=%d", op.handle(), op.com(),
                 bEepromParam1, bEepromParam2, wByteCount, instrSession);
    op.dump(wByteCount, pbData, "pbData");
    op.require(pbData != nullptr);
    op.run([&](int32_t handle) { return WWriteEEPROM(handle, bEepromParam1, bEepromParam2, wByteCount, pbData); });
    OP_ANSWER_LINE(op, "Mob_WWriteEEPROM() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGet_FFS_Info(int32_t instrSession, int32_t* p_result, void* pFFS_Ident_Block_Info,
                                      void* pFFS_Ident_Info, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WGet_FFS_Info( Handle=%d(COM%d), &p_result, &pFFS_Ident_Block_Info, &pFFS_Ident_Info ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // All three output pointers fold into a single condition, unlike the named pairs the EES
    // wrappers give their constructor.
    op.require(p_result != nullptr && pFFS_Ident_Block_Info != nullptr && pFFS_Ident_Info != nullptr);
    op.run([&](int32_t handle) {
        // The caller's untyped buffers become the Kestrun record types; the size asserts at the
        // top are what this cast relies on.
        return WGet_FFS_Info(handle, p_result, static_cast<KestrunFfsIdentBlockInfo*>(pFFS_Ident_Block_Info),
                             static_cast<KestrunFfsIdentInfo*>(pFFS_Ident_Info));
    });
    // Each record is dumped in full after the call, since kFfsDumpBytes equals the asserted record
    // size of 8.
    op.dump(kFfsDumpBytes, static_cast<const uint8_t*>(pFFS_Ident_Block_Info), "pFFS_Ident_Block_Info");
    op.dump(kFfsDumpBytes, static_cast<const uint8_t*>(pFFS_Ident_Info), "pFFS_Ident_Info");
    OP_ANSWER_LINE(op, "Mob_WGet_FFS_Info( *p_result=%d, &pFFS_Ident_Block_Info, &pFFS_Ident_Info) = %#0x",
                   valueAt(p_result), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WDeleteVoiceMemoOnRestart(int32_t instrSession, const char* pszCallerFile,
                                                  int32_t iCallerLine) {
    // Delegates like the EES initialisation: standard log lines and the positive-session rule,
    // with no DriverOp built here.
    return linkOnlyOperation("Mob_WDeleteVoiceMemoOnRestart", WDeleteVoiceMemoOnRestart, instrSession,
                             pszCallerFile, iCallerLine, LinkOnlyLines::Standard,
                             SessionRule::Positive);
}

extern "C" int32_t _Mob_WInvalidateUserDataInstance(int32_t instrSession, int32_t eUserDataInstance,
                                                    const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // eUserDataInstance is passed to the library but appears in neither log line, so the log does
    // not show which instance was invalidated.
    OP_CALL_LINE(op, "Mob_WInvalidateUserDataInstance( Handle=%d(COM%d)) Sess=%d", op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WInvalidateUserDataInstance(handle, eUserDataInstance); });
    OP_ANSWER_LINE(op, "Mob_WInvalidateUserDataInstance = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WWrite_D84_Otp(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    // Unlike the other linkOnlyOperation calls, this one asks for the spaced answer line and
    // passes no SessionRule.
    return linkOnlyOperation("Mob_WWrite_D84_Otp", WWrite_D84_Otp, instrSession, pszCallerFile,
                             iCallerLine, LinkOnlyLines::SpacedAnswer);
}

extern "C" int32_t _Mob_WRead_D84_Otp(int32_t instrSession, char* pVersion, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WRead_D84_Otp( Handle=%d(COM%d) ) Sess=%d", op.handle(), op.com(), instrSession);
    op.require(pVersion != nullptr);
    op.run([&](int32_t handle) { return WRead_D84_Otp(handle, pVersion); });
    // The buffer may hold no text when no call was made: at most its documented room is shown.
    OP_ANSWER_LINE(op, "Mob_WRead_D84_Otp( *pVersion=%s ) = %#0x", BoundedText(pVersion).text, op.status());
    return op.status();
}

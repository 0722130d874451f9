// Backup of a block area into a file of the outside driver, and its restore.

#include "frame/driver_op.hpp"
#include "halvar_storage.h"
#include "kestrun.h"
#include "ops/op_text.hpp"

#include <type_traits>

using namespace halvar;

// The callback goes to the outside driver unchanged.
static_assert(std::is_same_v<MobStorageProgress, KestrunProgress>);

namespace {

// A transfer between a block area and a file of the outside driver, which reports its
// progress through the caller's callback.
template <class Outside>
int32_t transfer(const char* name, Outside outside, int32_t instrSession, int32_t fpOut,
                 MobStorageProgress CallBackFun, const char* pszCallerFile, int32_t iCallerLine) {
    // All four transfers share this order: call line, the outside transfer with the op's handle,
    // then the answer line with the status that is also returned; the file number and callback are
    // passed on untouched.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // "&fpOut" and "CallBackFun" are fixed text in the format, so neither the file number nor the
    // callback's address appears in the trace.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &fpOut, CallBackFun) Sess=%d", name, op.handle(),
                 op.com(), instrSession);
    // The same fpOut parameter serves the FromFileTo operations as well as the backups.
    op.run([&](int32_t handle) { return outside(handle, fpOut, CallBackFun); });
    OP_ANSWER_LINE(op, "%s( ) = %#0x", name, op.status());
    return op.status();
}

}  // namespace

// Each of the four wrappers fixes one block area and one direction; only name and outside function
// differ.
extern "C" int32_t _Mob_WComWriteUsedBlocksFromZinletToFile(int32_t instrSession, int32_t fpOut,
                                                            MobStorageProgress CallBackFun,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine) {
    return transfer("Mob_WComWriteUsedBlocksFromZinletToFile", WComWriteUsedBlocksFromZinletToFile,
                    instrSession, fpOut, CallBackFun, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WComWriteUsedBlocksFromZamberToFile(int32_t instrSession, int32_t fpOut,
                                                            MobStorageProgress CallBackFun,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine) {
    return transfer("Mob_WComWriteUsedBlocksFromZamberToFile", WComWriteUsedBlocksFromZamberToFile,
                    instrSession, fpOut, CallBackFun, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WComWriteFromFileToZinlet(int32_t instrSession, int32_t fpOut,
                                                  MobStorageProgress CallBackFun,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    return transfer("Mob_WComWriteFromFileToZinlet", WComWriteFromFileToZinlet,
                    instrSession, fpOut, CallBackFun, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WComWriteFromFileToZamber(int32_t instrSession, int32_t fpOut,
                                                  MobStorageProgress CallBackFun,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    return transfer("Mob_WComWriteFromFileToZamber", WComWriteFromFileToZamber,
                    instrSession, fpOut, CallBackFun, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WFileOpen(const char* Filename, const char* Mode, const char* pszCallerFile,
                                  int32_t iCallerLine) {
    // kNoSession is given because no instrument is involved, and the lambda below takes no handle.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WFileOpen( Filename=%s, Mode=%s ) ", shownText(Filename), shownText(Mode));
    // op.run's result, the number WFileOpen returns, is kept and returned instead of op.status();
    // ignoreResult goes in the second slot where the byte operations pass a predicate.
    const int32_t file = op.run([&] { return WFileOpen(Filename, Mode); }, ignoreResult);
    // The answer line carries no values, so the returned file number is not traced.
    OP_ANSWER_LINE(op, "Mob_WFileOpen( )");
    return file;
}

extern "C" int32_t _Mob_WFileClose(int32_t fpFile, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // fpFile is named in the call line but its number is not printed.
    OP_CALL_LINE(op, "Mob_WFileClose( fpFile )");
    op.run([&] { return WFileClose(fpFile); });
    OP_ANSWER_LINE(op, "Mob_WFileClose( ) = %#0x", op.status());
    // Unlike Mob_WFileOpen, this returns the status rather than a file number.
    return op.status();
}

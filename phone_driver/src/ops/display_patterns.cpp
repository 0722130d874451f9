// Display test patterns and raw display rows.

#include "enums/enum_texts.hpp"
#include "enums/model_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_display.h"
#include "halvar_mobile_type.h"
#include "kestrun.h"
#include "mob_enum.h"
#include "ops/mobile_type_common.hpp"

using namespace halvar;

namespace {

// A pattern writer of one phone model: the pattern passes unchanged.
template <class Outside>
int32_t modelPatternWriter(const char* name, Outside outside, int32_t instrSession, int32_t DisplayPattern,
                           const char* pszCallerFile, int32_t iCallerLine) {
    // Only the session is checked; the pattern number passes unchecked to the model's writer.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    // The name argument fills both trace lines, so the three model writers below share this one
    // body and differ only in name and outside function.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), DisplayPattern=%d(%s) ) Sess=%d", name, op.handle(), op.com(),
                 DisplayPattern, Get_cEPattern(DisplayPattern), instrSession);
    // Each model writer receives the handle and the pattern and nothing else.
    op.run([&](int32_t handle) { return outside(handle, DisplayPattern); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// Bytes of the rows wY up to wHeight, counted in signed arithmetic: none when wHeight <= wY.
uint32_t rowBytes(uint16_t wY, uint16_t wHeight, uint32_t bytesPerRow) {
    // Both sides are widened to int32_t before subtracting, so wHeight acts as the end row. For
    // example, wY 2 and wHeight 10 give 8 rows, and with 16 bytes per row the count is 128. With
    // wY 10 and wHeight 4 the difference is -6, and the test below turns it into 0 instead of a
    // huge unsigned count.
    const int32_t rows = static_cast<int32_t>(wHeight) - static_cast<int32_t>(wY);
    return rows > 0 ? static_cast<uint32_t>(rows) * bytesPerRow : 0;
}

// The row width of the current mobile type for the dump of _Mob_WWriteDisplay. The query's
// status only picks the width and the warning; it never becomes the operation's.
uint32_t bytesPerRowOfCurrentType(const DriverOp& op) {
    // The type starts as MOBILE_TYPE_NOT_SET, so it holds a defined value even when the query
    // below fails.
    int32_t type = MOBILE_TYPE_NOT_SET;
    // The query is made in this module's name with this line as caller. Any nonzero status means
    // there is no type to go by, so the default row width is used.
    if (_Mob_ZavGetMobileType(&type, kOperationsModule, __LINE__) != 0) {
        OP_INFO_AT_LINE(op, TRACE_LEVEL_DUMPS, "WARNING: ZavMobileType not set, so use iBytesPerRow=%d!",
                        MOB_DISPLAY_ROW_BYTES);
        return MOB_DISPLAY_ROW_BYTES;
    }
    // H73N is the only type with its own row width. R73, D73, W73, J73 and GR73 share the default
    // width, which is also what any unlisted type gets.
    switch (type) {
        case mobileType("H73N"):
            return MOB_H73N_DISPLAY_ROW_BYTES;
        case mobileType("R73"):
        case mobileType("D73"):
        case mobileType("W73"):
        case mobileType("J73"):
        case mobileType("GR73"):
            return MOB_DISPLAY_ROW_BYTES;
        default:
            // An unlisted type is reported at the dispatch trace level, while the failed query
            // above is reported at the dumps level.
            OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH,
                            "WARNING: MobileType=%d(%s) not define, so use iBytesPerRow=%d!", type,
                            Get_cEZavMobileType(type), MOB_DISPLAY_ROW_BYTES);
            return MOB_DISPLAY_ROW_BYTES;
    }
}

}  // namespace

// The W73, R73 and H73 pattern writers differ only in the name and outside function they hand to
// modelPatternWriter.
extern "C" int32_t _Mob_WWriteW73DisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    return modelPatternWriter("Mob_WWriteW73DisplayPattern", WWriteW73DisplayPattern, instrSession,
                              DisplayPattern, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteR73DisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    return modelPatternWriter("Mob_WWriteR73DisplayPattern", WWriteR73DisplayPattern, instrSession,
                              DisplayPattern, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteH73DisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    return modelPatternWriter("Mob_WWriteH73DisplayPattern", WWriteH73DisplayPattern, instrSession,
                              DisplayPattern, pszCallerFile, iCallerLine);
}

// Unlike the model writers, the generic writer also takes the display's rows and cols. Both are
// passed unchecked along with the pattern.
extern "C" int32_t _Mob_WWriteGenericDisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                    uint16_t rows, uint16_t cols,
                                                    const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op,
                 "Mob_WWriteGenericDisplayPattern( Handle=%d(COM%d), DisplayPattern=%d(%s), rows=%d, cols=%d ) Sess=%d",
                 op.handle(), op.com(), DisplayPattern, Get_cEPattern(DisplayPattern), rows, cols,
                 instrSession);
    op.run([&](int32_t handle) { return WWriteGenericDisplayPattern(handle, DisplayPattern, rows, cols); });
    OP_ANSWER_LINE(op, "Mob_WWriteGenericDisplayPattern() = %#0x", op.status());
    return op.status();
}

// Generating a pattern needs only the pattern number, so the one-value helper logs it under the
// name "Pattern".
extern "C" int32_t _Mob_WGenerateDisplayPattern(int32_t instrSession, int32_t Pattern,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    return oneValueOperation("Mob_WGenerateDisplayPattern", "Pattern", WGenerateDisplayPattern,
                             instrSession, Pattern, pszCallerFile, iCallerLine);
}

// This operation works by hardware project rather than by phone session. The op is built with
// kNoSession, and its call line carries no handle, COM port or session.
extern "C" int32_t _Mob_WGPWriteDisplayPattern(int32_t eHwProject, const char* pszCallerFile,
                                               int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WGPWriteDisplayPattern( eHwProject=%d(%s) )", eHwProject,
                 Get_cEHwProject(eHwProject));
    // The lambda takes no handle because no session is involved, and ignoreResult is passed to run
    // alongside it.
    op.run([&] { return WGPWriteDisplayPattern(eHwProject); }, ignoreResult);
    OP_ANSWER_LINE(op, "Mob_WGPWriteDisplayPattern() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WWriteDisplay(int32_t instrSession, uint16_t wY, uint16_t wHeight,
                                      const uint8_t* pbData, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    // The session is in the check list and the buffer goes through require, so both are tested
    // before the write.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    op.require(pbData != nullptr);
    OP_CALL_LINE(op, "Mob_WWriteDisplay( Handle=%d(COM%d), wY=%d, wHeight=%d, &pbData ) Sess=%d",
                 op.handle(), op.com(), wY, wHeight, instrSession);
    // The mobile type is queried only when dumps are traced, so untraced writes make no extra
    // query.
    if (op.traces(TRACE_LEVEL_DUMPS)) {
        const uint32_t bytesPerRow = bytesPerRowOfCurrentType(op);
        // A null buffer still reaches dump, but with a count of 0, so no bytes are read from it.
        op.dump(pbData != nullptr ? rowBytes(wY, wHeight, bytesPerRow) : 0, pbData, "pbData");
    }
    // The outside write gets wY and wHeight as the caller gave them. The row-byte count above only
    // sizes the trace dump.
    op.run([&](int32_t handle) { return WWriteDisplay(handle, wY, wHeight, pbData); });
    OP_ANSWER_LINE(op, "Mob_WWriteDisplay() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WWriteH73NDisplay(int32_t instrSession, uint16_t wY, uint16_t wHeight,
                                          const uint8_t* pbData, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    op.require(pbData != nullptr);
    OP_CALL_LINE(op, "Mob_WWriteH73NDisplay( Handle=%d(COM%d), wY=%d, wHeight=%d, &pbData ) Sess=%d",
                 op.handle(), op.com(), wY, wHeight, instrSession);
    // The row width is fixed to the H73N width here, with no type query. The same null guard keeps
    // the dump count at 0 for a null buffer.
    op.dump(pbData != nullptr ? rowBytes(wY, wHeight, MOB_H73N_DISPLAY_ROW_BYTES) : 0, pbData, "pbData");
    op.run([&](int32_t handle) { return WWriteH73NDisplay(handle, wY, wHeight, pbData); });
    OP_ANSWER_LINE(op, "Mob_WWriteH73NDisplay() = %#0x", op.status());
    return op.status();
}

// The generic row write takes the column count from the caller and writes no dump, so no row width
// is needed.
extern "C" int32_t _Mob_WWriteDisplayGeneric(int32_t instrSession, uint16_t wY, uint16_t wHeight,
                                             uint16_t cols, const uint8_t* pbData,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    op.require(pbData != nullptr);
    OP_CALL_LINE(op, "Mob_WWriteDisplayGeneric( Handle=%d(COM%d), wY=%d, wHeight=%d, cols=%d, &pbData ) Sess=%d",
                 op.handle(), op.com(), wY, wHeight, cols, instrSession);
    op.run([&](int32_t handle) { return WWriteDisplayGeneric(handle, wY, wHeight, cols, pbData); });
    OP_ANSWER_LINE(op, "Mob_WWriteDisplayGeneric() = %#0x", op.status());
    return op.status();
}

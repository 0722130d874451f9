// Display control, contrast, test patterns and raw display rows of the simulated phone.

#include "peripherals/peripheral_call.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::peripherals;

namespace {

// Patterns run from 0 to kLastPattern inclusive, so 11 is refused.
constexpr int32_t kLastPattern = 10;     // TextAndCross_F9
// eHwProject may be 0 to 267 inclusive.
constexpr int32_t kLastHwProject = 267;  // the last named hardware project

// Takes (wHeight - wY) rows of rowBytes bytes from data; no rows when wHeight <= wY.
bool takeRows(CallSite& site, DisplayWrite& into, uint32_t y, uint32_t height, uint32_t rowBytes,
              const uint8_t* data) {
    // Height and row width are bounded, y is not; a y at or above height yields zero rows but is
    // still stored.
    if (height > KESTRUN_DISPLAY_ROWS || rowBytes > KESTRUN_DISPLAY_COLUMNS) {
        site.fail(KESTRUN_ERR_PARAMETER, kFalse);
        return false;
    }
    // For y 2 and height 5, rows is 3 and count is 3 times rowBytes; for y 5 and height 2, rows is
    // 0 and nothing is copied.
    const uint32_t rows = height > y ? height - y : 0;
    const size_t count = static_cast<size_t>(rows) * rowBytes;
    // data must hold count bytes; only that many are logged and copied.
    logInput(inBytes(data, count));
    into.y = y;
    into.height = height;
    into.cols = rowBytes;
    // The previous write held in into is replaced, not appended to.
    into.bytes.assign(data, data + count);
    return true;
}

// Each pattern function passes its own field; a refused pattern leaves that field unchanged.
int32_t writePattern(CallSite& site, int32_t handle, int32_t pattern, int32_t& into) {
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_RANGE(site, pattern, 0, kLastPattern);
    into = pattern;
    return kTrue;
}

}  // namespace

extern "C" int32_t WGetDisplayBufferAddress(int32_t handle, uint32_t* pdwAddress) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle, pdwAddress);
    *pdwAddress = unit().display.bufferAddress;
    return kTrue;
}

extern "C" int32_t WRedirectDisplay(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    unit().display.redirected = true;
    return kTrue;
}

extern "C" int32_t WRestoreDisplay(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    unit().display.redirected = false;
    return kTrue;
}

extern "C" int32_t WGetDisplay(int32_t handle, uint8_t* pbStartX, uint8_t* pbStartY, uint8_t* pbEndX,
                               uint8_t* pbEndY) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle, pbStartX, pbStartY, pbEndX, pbEndY);
    const DisplayUnit& display = unit().display;
    *pbStartX = display.startX;
    *pbStartY = display.startY;
    *pbEndX = display.endX;
    *pbEndY = display.endY;
    return kTrue;
}

extern "C" int32_t WGetQ73DisplayType(int32_t handle, uint8_t* pbDisplayType) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle, pbDisplayType);
    *pbDisplayType = unit().display.q73DisplayType;
    return kTrue;
}

extern "C" int32_t WSwitchOffDisplay(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // Only on is cleared; state keeps its last value from WDisplayState.
    unit().display.on = false;
    return kTrue;
}

extern "C" int32_t WSetDisplayContrast(int32_t handle, uint32_t bContrast) {
    KESTRUN_ENTER(site, kFalse, handle, bContrast);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // The argument is unsigned, so only the upper bound of 255 needs checking.
    KESTRUN_PERIPHERAL_MAX(site, bContrast, 255u);
    unit().display.contrast = bContrast;
    return kTrue;
}

extern "C" int32_t WDisplayState(int32_t handle, int32_t DisplayState) {
    KESTRUN_ENTER(site, kFalse, handle, DisplayState);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_RANGE(site, DisplayState, 0, 1);  // DisplayOn, DisplayOff
    DisplayUnit& display = unit().display;
    display.state = DisplayState;
    // State 0 is DisplayOn, so on follows state here.
    display.on = DisplayState == 0;
    return kTrue;
}

extern "C" int32_t WWriteDisplayContrastToZamber(int32_t handle, uint32_t bDisplayContrast) {
    KESTRUN_ENTER(site, kFalse, handle, bDisplayContrast);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_MAX(site, bDisplayContrast, 255u);
    // Kept apart from contrast, so storing a value does not change the live contrast.
    unit().display.storedContrast = bDisplayContrast;
    return kTrue;
}

extern "C" int32_t WWriteVRefForDisplayContrastToZamber(int32_t handle, uint32_t wVRef) {
    KESTRUN_ENTER(site, kFalse, handle, wVRef);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_MAX(site, wVRef, 65535u);
    unit().display.storedVRef = wVRef;
    return kTrue;
}

extern "C" int32_t WWriteW73DisplayPattern(int32_t handle, int32_t DisplayPattern) {
    KESTRUN_ENTER(site, kFalse, handle, DisplayPattern);
    return writePattern(site, handle, DisplayPattern, unit().display.w73Pattern);
}

extern "C" int32_t WWriteR73DisplayPattern(int32_t handle, int32_t DisplayPattern) {
    KESTRUN_ENTER(site, kFalse, handle, DisplayPattern);
    return writePattern(site, handle, DisplayPattern, unit().display.r73Pattern);
}

extern "C" int32_t WWriteH73DisplayPattern(int32_t handle, int32_t DisplayPattern) {
    KESTRUN_ENTER(site, kFalse, handle, DisplayPattern);
    return writePattern(site, handle, DisplayPattern, unit().display.h73Pattern);
}

extern "C" int32_t WWriteGenericDisplayPattern(int32_t handle, int32_t DisplayPattern, uint32_t rows,
                                               uint32_t cols) {
    KESTRUN_ENTER(site, kFalse, handle, DisplayPattern, rows, cols);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // Rows and columns are checked before the pattern, and writePattern repeats the handle check.
    KESTRUN_PERIPHERAL_RANGE(site, rows, 1u, static_cast<uint32_t>(KESTRUN_DISPLAY_ROWS));
    KESTRUN_PERIPHERAL_RANGE(site, cols, 1u, static_cast<uint32_t>(KESTRUN_DISPLAY_COLUMNS));
    DisplayUnit& display = unit().display;
    // rows and cols are stored only after the pattern is accepted, so a refused pattern keeps the
    // previous size.
    if (writePattern(site, handle, DisplayPattern, display.genericPattern) == kFalse) return kFalse;
    display.genericRows = rows;
    display.genericCols = cols;
    return kTrue;
}

extern "C" int32_t WGenerateDisplayPattern(int32_t handle, int32_t Pattern) {
    KESTRUN_ENTER(site, kFalse, handle, Pattern);
    return writePattern(site, handle, Pattern, unit().display.generatedPattern);
}

// Works without a link: the pattern goes to whichever phone of the project is connected.
extern "C" int32_t WGPWriteDisplayPattern(int32_t eHwProject) {
    KESTRUN_ENTER(site, kFalse, eHwProject);
    // No handle or checkCall here: only the project range is checked.
    KESTRUN_PERIPHERAL_RANGE(site, eHwProject, 0, kLastHwProject);
    unit().display.gpHwProject = eHwProject;
    return kTrue;
}

extern "C" int32_t WWriteDisplay(int32_t handle, uint32_t wY, uint32_t wHeight, const uint8_t* pbData) {
    KESTRUN_ENTER(site, kFalse, handle, wY, wHeight);
    KESTRUN_PERIPHERAL_CHECK(site, handle, pbData);
    // Row width is fixed at KESTRUN_DISPLAY_ROW_BYTES, so only wY and wHeight shape the copy.
    if (!takeRows(site, unit().display.lastWrite, wY, wHeight, KESTRUN_DISPLAY_ROW_BYTES, pbData)) return kFalse;
    return kTrue;
}

extern "C" int32_t WWriteH73NDisplay(int32_t handle, uint32_t wY, uint32_t wHeight, const uint8_t* pbData) {
    KESTRUN_ENTER(site, kFalse, handle, wY, wHeight);
    KESTRUN_PERIPHERAL_CHECK(site, handle, pbData);
    // Same as WWriteDisplay but with the H73N row width and its own last-write record.
    if (!takeRows(site, unit().display.lastH73NWrite, wY, wHeight, KESTRUN_H73N_DISPLAY_ROW_BYTES, pbData)) {
        return kFalse;
    }
    return kTrue;
}

extern "C" int32_t WWriteDisplayGeneric(int32_t handle, uint32_t wY, uint32_t wHeight, uint32_t cols,
                                        const uint8_t* pbData) {
    KESTRUN_ENTER(site, kFalse, handle, wY, wHeight, cols);
    KESTRUN_PERIPHERAL_CHECK(site, handle, pbData);
    // cols comes from the caller and is bounded by KESTRUN_DISPLAY_COLUMNS inside takeRows; a cols
    // of 0 copies nothing.
    if (!takeRows(site, unit().display.lastGenericWrite, wY, wHeight, cols, pbData)) return kFalse;
    return kTrue;
}

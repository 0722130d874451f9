#pragma once

// The DSP command operation: a function of the library that is not exported, for the
// library's own use and its tests (it links the library's objects).

#include <cstdint>

extern "C" int32_t _Mob_WCommandDSP(int32_t instrSession, uint16_t wCmdLength, const uint16_t* pwCmd,
                                    const char* pszCallerFile, int32_t iCallerLine);

/*
 * Defines the program's shared state: panel handle, driver and trace sessions, settings, chosen
 * map paths and error texts. Kelvane_ResetGlobals puts every value back to its start value, so a
 * later start in the same process begins fresh.
 */
#include "kelvane.hpp"

#include <cstdio>
#include <initializer_list>

int iVariant = 0;
int iBaudrate = 0;
int iBackColor = 0;
char cStdiDir[kTextLen];
char cDeltaDir[kTextLen];
char cStdFilePath[kTextLen];
char cDeltaFilePath[kTextLen];
int iMainPanel = 0;
int iErrStatus = 0;
int sesMobile1 = 0;
int sesTracer = 0;
char cErrMsg[kTextLen];
char cLibVers[kTextLen];
int iWarning = 0;
char MsgPopupHeadLine[256] = "Error";
short IDQuery = 1;
short resetDevice = 1;
int iComPort = 0;

void Kelvane_ResetGlobals() {
    iVariant = iBaudrate = iBackColor = iMainPanel = iErrStatus = sesMobile1 = sesTracer = 0;
    iWarning = iComPort = 0;
    // Empties each text buffer by its first character.
    for (char* text : {cStdiDir, cDeltaDir, cStdFilePath, cDeltaFilePath, cErrMsg, cLibVers}) text[0] = '\0';
    std::snprintf(MsgPopupHeadLine, sizeof MsgPopupHeadLine, "Error");
    IDQuery = resetDevice = 1;
}

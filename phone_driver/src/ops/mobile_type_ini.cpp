// The mobile type of a station card from the station's ini files: set it and configure the
// outside driver's library, or read the card's supply voltage and current.

#include "enums/model_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_link.h"
#include "halvar_mobile_type.h"
#include "inifile.h"
#include "mob_enum.h"
#include "ops/mobile_type_common.hpp"

#include <memory>

using namespace halvar;

namespace {

// The section of the type file in which each card is a key whose value names its mobile type.
// readVoltage then uses that type name as the section to look in within the voltage file.
constexpr const char kCardSection[] = "SkToMobileType";
// Types 0 to 43 name phone models; 44 is the placeholder "undefined!".
constexpr int32_t kLastModelType = 43;

// Deleter for IniObject: every object from Ini_New goes to Ini_Dispose when its owner leaves
// scope, early error returns included. A null pointer never reaches it.
struct IniDisposer {
    void operator()(IniTextObject* ini) const { Ini_Dispose(ini); }
};
using IniObject = std::unique_ptr<IniTextObject, IniDisposer>;

// Reads the file into a new ini object; null when that fails.
IniObject readIniFile(const char* path) {
    // Both a null from Ini_New and a failed read give a null IniObject. On a failed read, the
    // local owner disposes the object that was already made.
    IniObject ini(Ini_New(0));
    if (ini == nullptr || Ini_ReadFromFile(ini.get(), path) != INI_OK) return nullptr;
    return ini;
}

// The mobile type name that the type file gives the card. The name belongs to typeFile,
// which the caller keeps until it no longer needs the name.
int32_t cardTypeName(const char* typeFilePath, const char* card, IniObject& typeFile,
                     const char*& name) {
    // The file is loaded into the caller's typeFile, not a local, because name points into its
    // text and would dangle once the object was disposed.
    typeFile = readIniFile(typeFilePath);
    if (typeFile == nullptr) return MOB_ERR_INI_OPEN;
    char* text = nullptr;
    // A result of 0 or less from the lookup (missing key or failed read) gives MOB_ERR_INI_TAG,
    // and name is left as the caller set it.
    if (Ini_GetPointerToString(typeFile.get(), kCardSection, card, &text) <= 0) {
        return MOB_ERR_INI_TAG;
    }
    name = text;
    return 0;
}

// Reads the card's type name, maps it to a type and stores it in *peZavMobileType before any
// check. The caller's answer line therefore shows the type found even when this returns an error.
int32_t readAndSetType(const char* cIniFileName, const char* cSammelkarte,
                       int32_t* peZavMobileType) {
    IniObject typeFile;
    const char* name = nullptr;
    if (const int32_t status = cardTypeName(cIniFileName, cSammelkarte, typeFile, name)) {
        return status;
    }
    const int32_t type = Get_EZavMobileType(name);
    *peZavMobileType = type;
    if (type == MOBILE_TYPE_NOT_SET) return MOB_ERR_MOBILE_TYPE;
    // Setting happens for any type that is not MOBILE_TYPE_NOT_SET, so 44 is set first and refused
    // only by the range check after it.
    _Mob_ZavSetMobileType(type, kMobileTypeModule, __LINE__);
    // The placeholder "undefined!" stays set but has no baseband chip type to configure.
    if (type < 0 || type > kLastModelType) return MOB_ERR_MOBILE_TYPE;
    // Only types 0 to 43 get here. Any nonzero result of the library configuration is reported as
    // MOB_ERR_LIBRARY rather than as its own code.
    if (_Mob_WConfigLibrary(ZM_V1x, kMobileTypeModule, __LINE__) != 0) return MOB_ERR_LIBRARY;
    return 0;
}

// Turns Ini_GetDouble's positive result into 0 and any other result into MOB_ERR_INI_TAG.
int32_t readDouble(IniTextObject* ini, const char* section, const char* key, double* value) {
    return Ini_GetDouble(ini, section, key, value) > 0 ? 0 : MOB_ERR_INI_TAG;
}

// Unlike readAndSetType, this checks only for MOBILE_TYPE_NOT_SET, not the range, and sets
// nothing. Example: a card whose key names "R73" has its values read from section R73 of the
// voltage file.
int32_t readVoltage(const char* typeFilePath, const char* voltageFilePath, const char* card,
                    double* voltage, double* current) {
    IniObject typeFile;
    const char* name = nullptr;
    if (const int32_t status = cardTypeName(typeFilePath, card, typeFile, name)) return status;
    if (Get_EZavMobileType(name) == MOBILE_TYPE_NOT_SET) return MOB_ERR_MOBILE_TYPE;
    // typeFile must stay alive until the two reads below, since name, the section they use, points
    // into it.
    const IniObject voltageFile = readIniFile(voltageFilePath);
    if (voltageFile == nullptr) return MOB_ERR_INI_OPEN;
    // Voltage is read first; when it is missing, Current is not read and the MOB_ERR_INI_TAG is
    // returned.
    if (const int32_t status = readDouble(voltageFile.get(), name, "Voltage", voltage)) {
        return status;
    }
    return readDouble(voltageFile.get(), name, "Current", current);
}

}  // namespace

// Exported entry: a null peZavMobileType gives MOB_ERR_LIBRARY without any file being opened.
extern "C" int32_t _Mob_ZavReadAndSetMobileTypeFromIniAndConfLib(const char* cIniFileName,
                                                                 const char* cSammelkarte,
                                                                 int32_t* peZavMobileType,
                                                                 const char* pszCallerFile,
                                                                 int32_t iCallerLine) {
    // kNoSession: this operation works only on ini files and the set type, not on a phone link.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_ZavReadAndSetMobileTypeFromIniAndConfLib( cIniFileName='%s', "
                 "cSammelkarte='%s', &peZavMobileType )",
                 textOf(cIniFileName), textOf(cSammelkarte));
    op.setStatus(peZavMobileType == nullptr
                     ? MOB_ERR_LIBRARY
                     : readAndSetType(cIniFileName, cSammelkarte, peZavMobileType));
    OP_ANSWER_LINE(op,
                   "Mob_ZavReadAndSetMobileTypeFromIniAndConfLib( *peZavMobileType=%d(%s) ) = %#0x",
                   valueAt(peZavMobileType), Get_cEZavMobileType(valueAt(peZavMobileType)),
                   op.status());
    return op.status();
}

extern "C" int32_t _Mob_ZavReadMobileVoltageFromIni(const char* cIniFileNameDutType,
                                                    const char* cIniFileNameDutVoltage,
                                                    const char* cSammelkarte, double* Voltage,
                                                    double* Current, const char* pszCallerFile,
                                                    int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_ZavReadMobileVoltageFromIni( cIniFileName(DUT Type)='%s', "
                 "cIniFileName(DUT Voltage)='%s',cSammelkarte='%s', )",
                 textOf(cIniFileNameDutType), textOf(cIniFileNameDutVoltage), textOf(cSammelkarte));
    // A null Voltage or Current gives MOB_ERR_LIBRARY, and neither ini file is read.
    op.setStatus(Voltage == nullptr || Current == nullptr
                     ? MOB_ERR_LIBRARY
                     : readVoltage(cIniFileNameDutType, cIniFileNameDutVoltage, cSammelkarte,
                                   Voltage, Current));
    OP_ANSWER_LINE(op, "Mob_ZavReadMobileVoltageFromIni( Voltage=%4.2f, Current=%4.2f) = %d ",
                   valueAt(Voltage), valueAt(Current), op.status());
    return op.status();
}

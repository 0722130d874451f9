#ifndef HALVAR_MOBILE_TYPE_H
#define HALVAR_MOBILE_TYPE_H

/* Halvar: the process-wide current mobile type (EZavMobileType, see mob_enum.h), the
   identification of the phone's hardware project that sets it, its look-up in the
   station's ini files, and the identity reads that depend on it.

   The current type is MOBILE_TYPE_NOT_SET (999) until a type is set; it outlives driver
   sessions and serial links. Every operation takes the caller's source file name and line
   last and uses them in trace lines only.

   The phone-family operations (halvar_family_*.h) name the types they serve by the names of
   EZavMobileType (Mob_ZavGet_cEZavMobileType) and by these groups of phone models:
     Q73 models: R73, D73, W73
     H73N models: H73N, J73, Z73, GR73, T75
     F84 Durvix models: DR73, F84PE_YBX, D84_YBX, W84_YBX
     F84 Bright models: F84PE_HIT, D84_HIT, W84_HIT
     F84 models: the F84 Durvix and the F84 Bright models
     Gvestra models: R84_HIT, D85_HIT, V91
     B96 Kvoren models: B96KVOREN_HIT, B96KVOREN_YBX, B96_WEXOLA_HIT, B96_WEXOLA_YBX
     B96 Zvelda models: B96ZVELDA_HIT, B96ZVELDA80_HIT, B96ZVELDA96_HIT, B96_Z0, B96_SORVENTA
     B97 Zvelda models: B97ZVELDA_HIT, B97_SORVENTA
     Dzuvet models: B96DZUVET_YBX, B97DZUVET_YBX
     DR84 models: DR84, VR84, VR82, DR516, GR73I_LUMEVA, MURVESSA, GR84_NOSVIRA, OSTAVIA
     Y96 models: the B96 Kvoren models, B97KVOREN_HIT, the B96 and B97 Zvelda, the Dzuvet
       and the DR84 models */

#include <stdint.h>
#include "halvar_identity.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The current mobile type. The setter stores any value unchecked and returns 0. The
   getters write their out-argument in every case (999 or "not supported" when no type is
   set) and return 0, or MOB_ERR_LIBRARY when no type is set or the out-argument is NULL.
   cMobileTypeString: room for MOB_ENUM_TEXT_SIZE (50) characters.
 *   cMobileTypeString: out, text, room MOB_ENUM_TEXT_SIZE chars */
STATION_EXPORT int32_t _Mob_ZavSetMobileType(int32_t eMobileType, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavGetMobileType(int32_t* eMobileType, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavGetMobileTypeString(char* cMobileTypeString,
                                                   const char* pszCallerFile,
                                                   int32_t iCallerLine);

/* Identification: reads the phone's hardware project id into *peHwProject (and, for the
   F84 and B96 forms, its RF chip set), looks the mobile type up in the operation's table,
   hands it out in *peZavMobileType and makes it the current type. Results: 0; the failure
   status of a read; MOB_ERR_LIBRARY for a hardware project or chip set that the table does
   not hold, for session number 0 (refused untraced) or a NULL out-argument. After a failure
   *peZavMobileType holds 999 and the current type is unchanged. The "AllMob" form picks one
   of the three others by the hardware project id and returns its result. */
STATION_EXPORT int32_t _Mob_ZavGetHWIDAndSetMobileType(int32_t instrSession,
                                                       int32_t* peHwProject,
                                                       int32_t* peZavMobileType,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavGetF84HWIDAndSetMobileType(int32_t instrSession,
                                                          int32_t* peHwProject,
                                                          int32_t* peZavMobileType,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavGetB96HWIDAndSetMobileType(int32_t instrSession,
                                                          int32_t* peHwProject,
                                                          int32_t* peZavMobileType,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavGetAllMobHWIDAndSetMobileType(int32_t instrSession,
                                                             int32_t* peHwProject,
                                                             int32_t* peZavMobileType,
                                                             const char* pszCallerFile,
                                                             int32_t iCallerLine);

/* Station ini files. The type file maps a card name (key of section "SkToMobileType") to a
   mobile type name; the voltage file holds "Voltage" and "Current" in a section named after
   the mobile type. Results: 0, MOB_ERR_INI_OPEN (a file that cannot be read),
   MOB_ERR_INI_TAG (card, section or key missing), MOB_ERR_MOBILE_TYPE (no such type name,
   or "undefined!" for the setting form), MOB_ERR_LIBRARY (a NULL out-argument; for the
   setting form also a library configuration that failed, the type staying set). */
STATION_EXPORT int32_t _Mob_ZavReadAndSetMobileTypeFromIniAndConfLib(const char* cIniFileName,
                                                                     const char* cSammelkarte,
                                                                     int32_t* peZavMobileType,
                                                                     const char* pszCallerFile,
                                                                     int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavReadMobileVoltageFromIni(const char* cIniFileNameDutType,
                                                        const char* cIniFileNameDutVoltage,
                                                        const char* cSammelkarte,
                                                        double* Voltage, double* Current,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);

/* Identity reads through the read that fits the current mobile type: the generic or the
   H73N one. Results: 0; MOB_ERR_LIBRARY when no type is set (nothing read); otherwise the
   read's own status. szVersion: room for 84 characters.
 *   szVersion: in/out, text, room 84 chars */
STATION_EXPORT int32_t _Mob_ZavReadY73SWVersion(int32_t instrSession, char* szVersion,
                                                const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavGetY73MobileInformation(int32_t instrSession,
                                                       MobileInfo* psMobileInfo,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine);

STATION_EXTERN_C_END

#endif

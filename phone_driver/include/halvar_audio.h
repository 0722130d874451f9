#ifndef HALVAR_AUDIO_H
#define HALVAR_AUDIO_H

/* Halvar: the phone's audio (NF) path: NF control, speech group information, the three
   audio measurements, the audio shadow registers and the audio loop.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0, MOB_ERR_LIBRARY
   (link closed, a null pointer the call needs, or a false answer), or the session lookup's
   status. Enumeration arguments (EVolume, ENFType, EFrequency, QFormat; mob_enum.h) pass
   unchanged, whatever their value. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Room of the speech group text that Kestrun writes, terminator included. */
#define HALVAR_SPEECH_GROUP_SIZE 84

/* NF control on and off; session 0 is refused with MOB_ERR_LIBRARY before the lookup. */
STATION_EXPORT int32_t _Mob_WStartNFControl(int32_t instrSession, const char* pszCallerFile,
                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WStopNFControl(int32_t instrSession, const char* pszCallerFile,
                                           int32_t iCallerLine);

/* The speech group as a text and where it lies (an ESpeechLocation). After a failure the
   text may be unterminated; the trace shows at most HALVAR_SPEECH_GROUP_SIZE - 1 characters.
 *   szSpeechGrp: out, room HALVAR_SPEECH_GROUP_SIZE chars
 *   bootInfo: out
 */
STATION_EXPORT int32_t _Mob_WGetSpeechGroupInfo(int32_t instrSession, char* szSpeechGrp,
                                                int32_t* bootInfo, const char* pszCallerFile,
                                                int32_t iCallerLine);

/* Audio measurements. _Mob_WAudioMeasurement hands ToneArray and MicroArray to Kestrun
   unchanged; their size is Kestrun's contract, and the simulated phone neither reads nor
   writes them.
 *   ToneArray, MicroArray: in/out, may be null, room 0 bytes; Kestrun's contract
 */
STATION_EXPORT int32_t _Mob_WAudiMeasurement(int32_t instrSession, int32_t eVolume,
                                             int32_t enfType, uint16_t wScaleAudi,
                                             uint16_t wScaleAudo, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WAudoMeasurement(int32_t instrSession, int32_t eFreq, int32_t eVolume,
                                             int32_t enfType, uint16_t wScaleAudi,
                                             uint16_t wScaleAudo, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WAudioMeasurement(int32_t instrSession, int32_t NoOfFrames,
                                              int32_t AverageExponent, void* ToneArray,
                                              void* MicroArray, int32_t RevLevel, int32_t QFormat,
                                              int32_t enfType, int32_t eVolume,
                                              uint16_t wScaleAudi, uint16_t wScaleAudo,
                                              const char* pszCallerFile, int32_t iCallerLine);

/* Audio shadow registers: one word (Tevkar), two words (Brannox, DAC).
 *   wBrannoxShadow, wDACShadow: out, room 2 values
 */
STATION_EXPORT int32_t _Mob_WGetAudioTevkarShadow(int32_t instrSession, uint16_t* wTevkarShadow,
                                                  const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetAudioBrannoxShadow(int32_t instrSession, uint16_t* wBrannoxShadow,
                                                   const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetAudioDACShadow(int32_t instrSession, uint16_t* wDACShadow,
                                               const char* pszCallerFile, int32_t iCallerLine);

STATION_EXPORT int32_t _Mob_WSetAudioLoop(int32_t instrSession, uint16_t wScaleIn,
                                          uint16_t wScaleOut, int32_t mode,
                                          const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif

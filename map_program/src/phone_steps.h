#ifndef KELVANE_PHONE_STEPS_H
#define KELVANE_PHONE_STEPS_H

/* Steps on the phone that the initialisation and the customer-data deletion share. Both
   work on the run's driver session sesMobile1 and trace their driver calls as "main". */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The program globals that these C modules share with the rest of the program. */
extern int sesMobile1;
extern int iErrStatus;
extern char cErrMsg[512];

/* Every traced driver call of the program names the file "main" and the line of the call. */
#define KELVANE_CALLER "main", __LINE__

/* Tests the service mode and, when the phone is not in it, starts it without booting the
   DSP. A phone that reports normal mode is left alone: *normalMode becomes 1 and 0 is
   returned. Otherwise *normalMode becomes 0 and the result is 0 when the phone is in
   service mode, else the failing status of the start. */
int32_t Kelvane_EnterServiceMode(int* normalMode);

/* Identifies the phone's hardware project and sets the current mobile type from it. When
   that fails it sets mobile type 4 and reads the hardware project directly. Returns 0 with
   the project in *hwProject, or the failing status of the direct read. */
int32_t Kelvane_IdentifyHwProject(int32_t* hwProject);

/* The customer-data deletion: `delete` identifies the phone and runs del_f84_customer for
   the projects that keep customer data. Both return 1 on success and 0 on failure (with
   their boxes shown and the reason in cErrMsg). `delete` is a keyword of C++: C++ code
   calls it as Kelvane_DeleteCustomerData, which names the same function. */
#ifdef __cplusplus
int Kelvane_DeleteCustomerData(void) __asm__("delete");
#else
int delete(void);
#endif
int del_f84_customer(void);

STATION_EXTERN_C_END

#endif

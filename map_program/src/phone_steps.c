#include "phone_steps.h"

#include "halvar.h"

/* Mobile type taken when the phone's hardware project cannot be identified. */
enum { kFallbackMobileType = 4 };

int32_t Kelvane_EnterServiceMode(int* normalMode) {
    int32_t mode = -1;
    *normalMode = 0;
    if (_Mob_WTestServiceMode(sesMobile1, &mode, KELVANE_CALLER) == 0) {
        if (mode == ServiceMode) return 0;
        if (mode == NormalMode) {
            *normalMode = 1;
            return 0;
        }
        /* Any other answer is no service mode either: start it. */
    }
    return _Mob_WInitServiceMode(sesMobile1, DoNotBootDSP, 0, KELVANE_CALLER);
}

int32_t Kelvane_IdentifyHwProject(int32_t* hwProject) {
    int32_t mobileType = 0;
    if (_Mob_ZavGetHWIDAndSetMobileType(sesMobile1, hwProject, &mobileType, KELVANE_CALLER) == 0) return 0;
    _Mob_ZavSetMobileType(kFallbackMobileType, KELVANE_CALLER);
    return _Mob_WGetHardwareIdentification(sesMobile1, hwProject, KELVANE_CALLER);
}

/* Every public C header of the user-interface layer, compiled as C. */
#include "station_ui.h"
#include "ui_headless.h"
#include "ui_popup.h"

int ui_headers_check(void);
int ui_headers_check(void) { return UI_MAX_TEXT_LEN + EVENT_COMMIT; }

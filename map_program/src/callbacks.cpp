/*
 * Registers the window's control callbacks and the PanelExit panel callback under the names the UI
 * looks them up by. The command-line runs need this done before they start.
 */
#include "kelvane.hpp"
#include "station_ui.h"

namespace {

struct NamedControlCallback {
    const char* name;
    CtrlCallbackPtr function;
};

// Each name must match the callback name the UI asks for.
constexpr NamedControlCallback kControlCallbacks[] = {
    {"IniMobile", &IniMobile},       {"StdFile", &StdFile},     {"DeltaFile", &DeltaFile},
    {"standard", &standard},         {"delta", &delta},         {"SCONFIG", &SCONFIG},
    {"ReadMe", &ReadMe},             {"Quit", &Quit},           {"Comavailable", &Comavailable},
    {"continue_yes", &continue_yes}, {"continue_no", &continue_no}, {"CustomerDataSwitch", &CustomerDataSwitch},
};

}  // namespace

void Kelvane_RegisterCallbacks() {
    for (const NamedControlCallback& c : kControlCallbacks) Ui_RegisterCtrlCallback(c.name, c.function);
    Ui_RegisterPanelCallback("PanelExit", &PanelExit);
}

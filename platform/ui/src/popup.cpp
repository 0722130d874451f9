/*
 * Routes message popups through one replaceable handler, kept with its context in a function-local
 * static. Until a handler is set, or after a null one is set, each popup is printed to standard
 * error as "title: message" and returns 0. A null title or message reaches the handler as an empty
 * string.
 */
#include "ui_popup.h"

#include <cstdio>

namespace {

int printToStandardError(const char* title, const char* message, void*) {
    std::fprintf(stderr, "%s: %s\n", title, message);
    std::fflush(stderr);
    return 0;
}

struct PopupBackEnd {
    UiPopupHandler handler = &printToStandardError;
    void* context = nullptr;
};

PopupBackEnd& backEnd() {
    static PopupBackEnd state;
    return state;
}

}  // namespace

extern "C" int MessagePopup(const char* title, const char* message) {
    const PopupBackEnd& b = backEnd();
    return b.handler(title ? title : "", message ? message : "", b.context);
}

extern "C" void Ui_SetPopupHandler(UiPopupHandler handler, void* context) {
    PopupBackEnd& b = backEnd();
    // Setting a null handler restores the printer and clears the context, so a stale context is
    // never handed to it.
    b.handler = handler ? handler : &printToStandardError;
    b.context = handler ? context : nullptr;
}

extern "C" void Ui_GetPopupHandler(UiPopupHandler* handler, void** context) {
    const PopupBackEnd& b = backEnd();
    if (handler != nullptr) *handler = b.handler;
    if (context != nullptr) *context = b.context;
}

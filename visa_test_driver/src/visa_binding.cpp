/*
 * Loads the VISA library at run time and forwards each VISA call to it. The first call to any
 * wrapper runs load once, through a function-local static. load opens the library named by
 * STATION_VISA_LIBRARY, or else the one beside this module, and looks up all ten symbols with
 * dlsym. If the library will not open or any symbol is missing, calls() gives null, and every
 * wrapper answers VI_ERROR_SYSTEM_ERROR without calling anything. The table is built only once, so
 * a failed load stays failed for the rest of the process.
 */
#include "visa_binding.hpp"

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace q73::visa {

namespace {

// Names the environment variable that, when set to a non-empty path, picks the VISA library in
// place of the one found beside this module.
constexpr const char* kLibraryVariable = "STATION_VISA_LIBRARY";
// The library file name: it is tried in this module's directory, or bare when that directory
// cannot be found, so that dlopen searches its usual paths.
constexpr const char* kLibraryName = Q73_VISA_LIBRARY_NAME;

// Holds one pointer per wrapped VISA function, each typed from its visa.h declaration. complete is
// true only when all ten were found, and calls() hands out no table that is not complete.
struct Calls {
    decltype(&::viOpenDefaultRM) openDefaultRM = nullptr;
    decltype(&::viOpen) open = nullptr;
    decltype(&::viClose) close = nullptr;
    decltype(&::viSetAttribute) setAttribute = nullptr;
    decltype(&::viGetAttribute) getAttribute = nullptr;
    decltype(&::viSetBuf) setBuf = nullptr;
    decltype(&::viFlush) flush = nullptr;
    decltype(&::viRead) read = nullptr;
    decltype(&::viWrite) write = nullptr;
    decltype(&::viStatusDesc) statusDesc = nullptr;
    bool complete = false;
};

// The VISA library beside this one, so that no library path is needed.
std::string defaultLibrary() {
    // dladdr on the address of this function gives the file of the shared object that holds it.
    // For /opt/x/libdrv.so the result is /opt/x/ followed by the library name.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&defaultLibrary), &info) != 0 && info.dli_fname != nullptr) {
        const std::string self = info.dli_fname;
        const std::size_t slash = self.rfind('/');
        if (slash != std::string::npos) return self.substr(0, slash + 1) + kLibraryName;
    }
    // When dladdr fails or the path has no slash, the bare name is returned.
    return kLibraryName;
}

// Stores dlsym's result, cast to the pointer's own type, and reports whether the symbol was found.
template <typename Function>
bool bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

Calls load() {
    Calls calls;
    const char* chosen = std::getenv(kLibraryVariable);
    // An empty variable counts as unset.
    const std::string path = chosen != nullptr && *chosen != '\0' ? chosen : defaultLibrary();
    // Stays loaded for the life of the process.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A library that will not open leaves complete false and every pointer null.
    if (library == nullptr) return calls;
    // The && chain stops at the first missing symbol, so later pointers stay null; complete being
    // false keeps them from ever being called.
    calls.complete = bind(library, "viOpenDefaultRM", calls.openDefaultRM) &&
                     bind(library, "viOpen", calls.open) && bind(library, "viClose", calls.close) &&
                     bind(library, "viSetAttribute", calls.setAttribute) &&
                     bind(library, "viGetAttribute", calls.getAttribute) &&
                     bind(library, "viSetBuf", calls.setBuf) && bind(library, "viFlush", calls.flush) &&
                     bind(library, "viRead", calls.read) && bind(library, "viWrite", calls.write) &&
                     bind(library, "viStatusDesc", calls.statusDesc);
    return calls;
}

// The local static runs load only once, with thread-safe initialisation. It keeps the result even
// when loading failed, so a missing library is never retried in this process.
const Calls* calls() {
    static const Calls bound = load();
    return bound.complete ? &bound : nullptr;
}

}  // namespace

// Each wrapper below has this shape: when the table is complete it forwards the arguments
// unchanged and returns VISA's status, and otherwise it answers VI_ERROR_SYSTEM_ERROR.
ViStatus openDefaultRM(ViSession* rm) {
    const Calls* c = calls();
    return c != nullptr ? c->openDefaultRM(rm) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus open(ViSession rm, const char* name, ViAccessMode mode, ViUInt32 timeout, ViSession* vi) {
    const Calls* c = calls();
    return c != nullptr ? c->open(rm, name, mode, timeout, vi) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus close(ViObject vi) {
    const Calls* c = calls();
    return c != nullptr ? c->close(vi) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus setAttribute(ViObject vi, ViAttr attribute, ViAttrState value) {
    const Calls* c = calls();
    return c != nullptr ? c->setAttribute(vi, attribute, value) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus getAttribute(ViObject vi, ViAttr attribute, void* value) {
    const Calls* c = calls();
    return c != nullptr ? c->getAttribute(vi, attribute, value) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus setBuf(ViSession vi, ViUInt16 mask, ViUInt32 size) {
    const Calls* c = calls();
    return c != nullptr ? c->setBuf(vi, mask, size) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus flush(ViSession vi, ViUInt16 mask) {
    const Calls* c = calls();
    return c != nullptr ? c->flush(vi, mask) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus read(ViSession vi, ViByte* buf, ViUInt32 count, ViUInt32* got) {
    const Calls* c = calls();
    return c != nullptr ? c->read(vi, buf, count, got) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus write(ViSession vi, const ViByte* buf, ViUInt32 count, ViUInt32* written) {
    const Calls* c = calls();
    return c != nullptr ? c->write(vi, buf, count, written) : VI_ERROR_SYSTEM_ERROR;
}

ViStatus statusDesc(ViObject vi, ViStatus status, ViChar* text) {
    const Calls* c = calls();
    return c != nullptr ? c->statusDesc(vi, status, text) : VI_ERROR_SYSTEM_ERROR;
}

}  // namespace q73::visa

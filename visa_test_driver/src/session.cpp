// Opening, configuring and closing a session, the unsupported instrument-driver operations and
// the status texts.

#include "instrument_status_texts.hpp"
#include "q73_internal.hpp"
#include "visa_binding.hpp"

#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

namespace {

constexpr const char* kRevision = "1.3";

// Attached to every session opened without a reset request; read by no operation.
struct Q73InstrData {
    // Zeroed on each setup.
    uint16_t reserved[3];
    // Holds kRevision, cut to fit Q73_TEXT_SIZE together with its terminator.
    char driverRevision[Q73_TEXT_SIZE];
};

// Only these exact rates pass: 9600 is accepted and 9601 is not.
constexpr uint32_t kBaudRates[] = {110,   150,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                   19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000};

bool invalidBaudRate(uint32_t baudRate) {
    for (uint32_t rate : kBaudRates)
        if (rate == baudRate) return false;
    return true;
}

// Parity codes 0 to 4 inclusive pass.
bool invalidParity(int16_t parity) { return Q73_invalidViInt16Range(parity, 0, 4) != 0; }

// -1 (infinite), 0 (immediate) or a positive count of milliseconds.
bool invalidTimeout(int32_t timeoutMs) { return Q73_invalidViInt32Range(timeoutMs, -1, INT32_MAX) != 0; }

// snprintf stops at Q73_TEXT_SIZE - 1 characters and always adds the terminator, so destination
// must hold Q73_TEXT_SIZE bytes.
void copyText(char* destination, const char* text) { std::snprintf(destination, Q73_TEXT_SIZE, "%s", text); }

}  // namespace

// ---- internal helpers ----

extern "C" int32_t Q73_invalidViBooleanRange(uint16_t value) { return value != 0 && value != 1; }

extern "C" int32_t Q73_invalidViInt16Range(int16_t value, int16_t minimum, int16_t maximum) {
    return value < minimum || value > maximum;
}

extern "C" int32_t Q73_invalidViInt32Range(int32_t value, int32_t minimum, int32_t maximum) {
    return value < minimum || value > maximum;
}

extern "C" int32_t Q73_initCleanUp(uint32_t resourceManager, uint32_t* instrSession, int32_t status) {
    // The session is closed before its resource manager; status passes through unchanged, so a
    // caller can clean up and return in one step.
    q73::visa::close(*instrSession);
    q73::visa::close(resourceManager);
    *instrSession = 0;
    return status;
}

extern "C" int32_t Q73_defaultInstrSetup(uint32_t instrSession) {
    ViAttrState userData = 0;
    const ViStatus status = q73::visa::getAttribute(instrSession, VI_ATTR_USER_DATA, &userData);
    if (status != VI_SUCCESS) return status;
    // The user-data attribute holds the record's address; zero means no record is attached yet,
    // and then one is allocated.
    auto* data = reinterpret_cast<Q73InstrData*>(static_cast<uintptr_t>(userData));
    const bool made = data == nullptr;
    if (made) {
        data = new (std::nothrow) Q73InstrData;
        if (data == nullptr) return VI_ERROR_ALLOC;
    }
    // An existing record is reused and reset, so a second setup on the same session allocates
    // nothing.
    data->reserved[0] = data->reserved[1] = data->reserved[2] = 0;
    copyText(data->driverRevision, kRevision);
    const ViStatus stored =
        q73::visa::setAttribute(instrSession, VI_ATTR_USER_DATA, static_cast<ViAttrState>(reinterpret_cast<uintptr_t>(data)));
    // A record is freed only when it was made here; an existing one stays attached.
    if (stored < VI_SUCCESS && made) delete data;
    return stored;
}

// ---- session ----

extern "C" int32_t Q73_init(const char* resourceName, uint16_t idQuery, uint16_t resetDevice, uint32_t baudRate,
                            int16_t parity, int32_t timeoutMs, uint32_t* instrSession) {
    // Arguments are checked in order before any VISA call, so the first bad one sets the code and
    // nothing is opened.
    if (resourceName == nullptr) return q73::parameterError(1);
    if (Q73_invalidViBooleanRange(idQuery)) return q73::parameterError(2);
    if (Q73_invalidViBooleanRange(resetDevice)) return q73::parameterError(3);
    if (invalidBaudRate(baudRate)) return q73::parameterError(4);
    if (invalidParity(parity)) return q73::parameterError(5);
    if (invalidTimeout(timeoutMs)) return q73::parameterError(6);
    if (instrSession == nullptr) return q73::parameterError(7);

    ViSession resourceManager = 0;
    ViStatus status = q73::visa::openDefaultRM(&resourceManager);
    if (status < VI_SUCCESS) return status;
    status = q73::visa::open(resourceManager, resourceName, VI_NO_LOCK, 0, instrSession);
    if (status < VI_SUCCESS) {
        // The instrument session never opened, so only the resource manager is closed.
        q73::visa::close(resourceManager);
        return status;
    }
    const uint32_t session = *instrSession;
    const auto failed = [&](ViStatus s) { return s < VI_SUCCESS; };
    // The chain stops at the first setting that fails, with status holding that setting's result,
    // and cleanup then closes both handles and sets *instrSession to 0.
    if (failed(status = q73::visa::setAttribute(session, VI_ATTR_ASRL_DATA_BITS, 8)) ||
        failed(status = q73::visa::setAttribute(session, VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_ONE)) ||
        failed(status = q73::visa::setBuf(session, VI_IO_IN_BUF | VI_IO_OUT_BUF, 512)) ||
        failed(status = q73::visa::setBuf(session, VI_READ_BUF | VI_WRITE_BUF, 4000)) ||
        failed(status = q73::visa::setAttribute(session, VI_ATTR_WR_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS)) ||
        failed(status = q73::visa::setAttribute(session, VI_ATTR_RD_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS)) ||
        // Set but not switched on: the frames are binary and may hold 0x0A.
        failed(status = q73::visa::setAttribute(session, VI_ATTR_TERMCHAR, 0x0A)) ||
        failed(status = q73::visa::setAttribute(session, VI_ATTR_ASRL_END_IN, VI_ASRL_END_NONE)) ||
        failed(status = q73::visa::setAttribute(session, VI_ATTR_ASRL_END_OUT, VI_ASRL_END_NONE)) ||
        failed(status = Q73_reconfigInterface(session, baudRate, parity, timeoutMs)))
        return Q73_initCleanUp(resourceManager, instrSession, status);

    // No identification query is made.
    if (resetDevice != 0) return Q73_reset(session);
    status = Q73_defaultInstrSetup(session);
    // A warning from setup is returned as is and the session stays open; only a negative status
    // closes it.
    if (status < VI_SUCCESS) return Q73_initCleanUp(resourceManager, instrSession, status);
    return status;
}

extern "C" int32_t Q73_reconfigInterface(uint32_t instrSession, uint32_t baudRate, int16_t parity, int32_t timeoutMs) {
    if (invalidBaudRate(baudRate)) return q73::parameterError(2);
    if (invalidParity(parity)) return q73::parameterError(3);
    if (invalidTimeout(timeoutMs)) return q73::parameterError(4);
    // Baud rate and parity are set before the time-out, and a failure leaves the settings made so
    // far in place.
    ViStatus status = q73::visa::setAttribute(instrSession, VI_ATTR_ASRL_BAUD, baudRate);
    if (status < VI_SUCCESS) return status;
    status = q73::visa::setAttribute(instrSession, VI_ATTR_ASRL_PARITY, static_cast<ViAttrState>(parity));
    if (status < VI_SUCCESS) return status;
    // -1 travels as VI_TMO_INFINITE.
    return q73::visa::setAttribute(instrSession, VI_ATTR_TMO_VALUE, static_cast<uint32_t>(timeoutMs));
}

extern "C" int32_t Q73_close(uint32_t instrSession) {
    ViSession resourceManager = 0;
    // Both handles are fetched before anything is closed, so a failure here closes nothing and
    // frees nothing.
    ViStatus status = q73::visa::getAttribute(instrSession, VI_ATTR_RM_SESSION, &resourceManager);
    if (status < VI_SUCCESS) return status;
    ViAttrState userData = 0;
    status = q73::visa::getAttribute(instrSession, VI_ATTR_USER_DATA, &userData);
    if (status < VI_SUCCESS) return status;
    // Deleting a null record does nothing, so a session with no record attached still closes.
    delete reinterpret_cast<Q73InstrData*>(static_cast<uintptr_t>(userData));
    status = q73::visa::close(instrSession);
    // The resource manager's close status is ignored; the session's close status is returned.
    q73::visa::close(resourceManager);
    return status;
}

// ---- operations the phone does not support ----

extern "C" int32_t Q73_reset(uint32_t) { return Q73_WARN_NSUP_RESET; }

// These stubs leave their output arguments untouched.
extern "C" int32_t Q73_selfTest(uint32_t, int16_t*, char*) { return Q73_WARN_NSUP_SELF_TEST; }

extern "C" int32_t Q73_errorQuery(uint32_t, int32_t*, char*) { return Q73_WARN_NSUP_ERROR_QUERY; }

extern "C" int32_t Q73_revisionQuery(uint32_t, char* driverRevision, char*) {
    if (driverRevision == nullptr) return q73::parameterError(2);
    copyText(driverRevision, kRevision);
    // The revision text is written, yet the result is the unsupported-query warning; the third
    // argument is not touched.
    return Q73_WARN_NSUP_REV_QUERY;
}

extern "C" int32_t Q73_LibraryVersion(char* version) {
    if (version == nullptr) return q73::parameterError(1);
    copyText(version, kRevision);
    return 0;
}

// ---- status texts ----

extern "C" int32_t Q73_errorMessage(uint32_t instrSession, int32_t statusCode, char* message) {
    if (message == nullptr) return q73::parameterError(3);
    const ViStatus described = q73::visa::statusDesc(instrSession, statusCode, message);
    // VISA knows the code: its text stands. When VISA does not know it, or is not there to
    // ask, the texts that the instrument drivers share answer.
    if (described != VI_WARN_UNKNOWN_STATUS && described >= VI_SUCCESS) return 0;
    // The conversion keeps the bit pattern, so a negative VISA code is looked up by the same 32
    // bits.
    const uint32_t code = static_cast<uint32_t>(statusCode);
    const std::string_view text = station::findStatusText(station::kInstrumentStatusTexts, code);
    // No shared text matches either, so a generic unknown-status text is written and the VISA
    // warning is returned.
    if (text.empty()) {
        station::writeUnknownStatusText(message, Q73_TEXT_SIZE, code);
        return VI_WARN_UNKNOWN_STATUS;
    }
    // %.* prints exactly text.size() characters, as the view need not end in a terminator; the
    // output is cut to Q73_TEXT_SIZE - 1 characters.
    std::snprintf(message, Q73_TEXT_SIZE, "%.*s", static_cast<int>(text.size()), text.data());
    return 0;
}

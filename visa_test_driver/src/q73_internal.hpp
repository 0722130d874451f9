#ifndef Q73_INTERNAL_HPP
#define Q73_INTERNAL_HPP

// Helpers shared by the library's modules; not exported.

#include "protocol.hpp"
#include "q73.h"

#include <cstdint>

extern "C" {

// Nonzero when value is neither 0 nor 1.
int32_t Q73_invalidViBooleanRange(uint16_t value);
// Nonzero when value lies outside minimum..maximum (both inclusive).
int32_t Q73_invalidViInt16Range(int16_t value, int16_t minimum, int16_t maximum);
int32_t Q73_invalidViInt32Range(int32_t value, int32_t minimum, int32_t maximum);
// Closes the session, then the resource manager; sets *instrSession to 0; returns status.
int32_t Q73_initCleanUp(uint32_t resourceManager, uint32_t* instrSession, int32_t status);
// Attaches the library's record to the session as its user data.
int32_t Q73_defaultInstrSetup(uint32_t instrSession);

// viWrite's status.
int32_t Q73_writeASCII(uint32_t instrSession, const uint8_t* bytes, uint32_t count, uint32_t* written);
// 1 when viRead reports a failure, else 0.
int32_t Q73_readASCII(uint32_t instrSession, uint8_t* bytes, uint32_t count, uint32_t* got);
}

namespace q73 {

// The out-of-range status of argument n (the session being argument 1).
constexpr int32_t parameterError(int n) { return Q73_ERROR_PARAMETER1 + (n - 1); }

// The exchanges of the protocol on a VISA session.
class SessionLink final : public Link {
public:
    explicit SessionLink(uint32_t instrSession) : session_(instrSession) {}
    void flushBoth() override;
    int32_t write(const uint8_t* bytes, uint32_t count, uint32_t* written) override;
    int32_t read(uint8_t* bytes, uint32_t count, uint32_t* got) override;

private:
    uint32_t session_;
};

}  // namespace q73

#endif

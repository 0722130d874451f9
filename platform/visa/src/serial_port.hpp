#ifndef STATION_VISA_SERIAL_PORT_HPP
#define STATION_VISA_SERIAL_PORT_HPP

#include "visa.h"

#include <string>

namespace station::visa {

// Speed and framing of a port.
struct LineSettings {
    ViUInt32 baud = 9600;
    int dataBits = 8;
    int parity = VI_ASRL_PAR_NONE;
    int stopBits = 1;
    unsigned flow = VI_ASRL_FLOW_NONE;  // VI_ASRL_FLOW_XON_XOFF and VI_ASRL_FLOW_RTS_CTS bits
};

// How a transfer ended.
enum class PortEnd { Complete, StopChar, Timeout, Failed };

// Opens device locked for this process and sets it raw with settings. VI_SUCCESS with fd,
// VI_ERROR_RSRC_NFOUND (no such serial device), VI_ERROR_RSRC_BUSY (held) or VI_ERROR_IO.
ViStatus openPort(const std::string& device, const LineSettings& settings, int& fd);
void closePort(int fd);

// Sets speed and framing. VI_SUCCESS, VI_ERROR_NSUP_ATTR_STATE (not taken) or VI_ERROR_IO.
ViStatus applyLineSettings(int fd, const LineSettings& settings);

// Reads until count bytes have arrived, stopChar (0 to 255; -1 for none) was read, or
// timeoutMs (VI_TMO_INFINITE: none) has passed since the call. got: the bytes read.
PortEnd readPort(int fd, ViByte* buf, ViUInt32 count, int stopChar, ViUInt32 timeoutMs, ViUInt32& got);

// Writes count bytes, waiting at most timeoutMs for room. put: the bytes written.
PortEnd writePort(int fd, const ViByte* buf, ViUInt32 count, ViUInt32 timeoutMs, ViUInt32& put);

// Waits until the bytes written have left the port, at most timeoutMs.
PortEnd drainPort(int fd, ViUInt32 timeoutMs);

// Discards the bytes received and not yet read / written and not yet sent.
void discardInput(int fd);
void discardOutput(int fd);

}  // namespace station::visa

#endif

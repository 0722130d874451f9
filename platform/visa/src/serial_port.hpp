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

// Whether the device frames characters on a line. A serial port does: its data bits, parity
// and stop bits are set on the device. A pseudo-terminal has no line: it passes bytes as they
// are and keeps neither parity nor a character size, so there these settings are not set on
// the device at all.
enum class Framing { Line, None };

// None for a pseudo-terminal, master or slave, told by its device number (the numbers that
// the Linux kernel gives pseudo-terminals, Documentation/admin-guide/devices.txt); Line for
// every other device.
Framing framingOf(int fd);

// Opens device locked for this process and sets it raw with settings. VI_SUCCESS with fd and
// its framing, VI_ERROR_RSRC_NFOUND (no such serial device), VI_ERROR_RSRC_BUSY (held) or
// VI_ERROR_IO.
ViStatus openPort(const std::string& device, const LineSettings& settings, int& fd, Framing& framing);
void closePort(int fd);

// Sets speed, flow control and, with Line framing, data bits, parity and stop bits.
// VI_SUCCESS; VI_ERROR_NSUP_ATTR_STATE when the device does not take a value (it refuses it,
// or drops a framing bit); VI_ERROR_IO.
ViStatus applyLineSettings(int fd, Framing framing, const LineSettings& settings);

// Sets changed in place of current, which is in force; when the device does not take changed,
// current is set again and the refusal given.
ViStatus changeLineSettings(int fd, Framing framing, const LineSettings& current, const LineSettings& changed);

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

// Serial link of the simulated phone: ports, links and their speeds.

#include "core/call_site.hpp"
#include "kestrun.h"
#include "kestrun_control.h"
#include "core/model.hpp"
#include "core/reach.hpp"

#include <algorithm>

namespace kestrun {
namespace {

constexpr uint32_t kLastParity = 4;  // no, odd, even, mark, space

// Skips -1, which WComOpen returns on failure, and any handle still open. For example, with
// nextHandle 3 and handle 3 open, it returns 4 and leaves nextHandle at 5.
int32_t takeNextHandle(LinkState& links) {
    while (links.nextHandle == -1 || links.find(links.nextHandle) != nullptr) ++links.nextHandle;
    return links.nextHandle++;
}

// Bitwise CRC-16 with polynomial 0x1021 and start value 0xFFFF, high bit first and with no final
// XOR; each byte enters the top eight bits.
uint16_t crc16(const uint8_t* data, uint32_t length) {
    uint16_t crc = 0xFFFF;
    for (uint32_t i = 0; i < length; ++i) {
        crc = static_cast<uint16_t>(crc ^ (data[i] << 8));
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                                 : static_cast<uint16_t>(crc << 1);
        }
    }
    return crc;
}

}  // namespace
}  // namespace kestrun

using namespace kestrun;

extern "C" int32_t WConfigLibrary(int32_t zelmType) {
    KESTRUN_ENTER(site, kFalse, zelmType);
    // Only zelmType 0, 1 and 2 are accepted.
    if (zelmType < 0 || zelmType > 2) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    model().library.zelmType = zelmType;
    return kTrue;
}

extern "C" int32_t WComOpen(int32_t comPort, uint32_t baudrate) {
    KESTRUN_ENTER(site, int32_t{-1}, comPort, baudrate);
    LinkState& links = model().links;
    // The checks run in this order, so a bad port number is reported before a busy port and a busy
    // port before a bad rate; -1 is the failure value.
    if (comPort < 0 || comPort >= links.portCount) return site.fail(KESTRUN_ERR_PORT, -1);
    if (links.portInUse(comPort)) return site.fail(KESTRUN_ERR_PORT_IN_USE, -1);
    if (!isSupportedBaudrate(baudrate)) return site.fail(KESTRUN_ERR_BAUDRATE, -1);
    if (!links.phoneOnPort(comPort)) return site.fail(KESTRUN_ERR_NO_ANSWER, -1);  // no phone there
    Link link;
    link.handle = takeNextHandle(links);
    link.comPort = comPort;
    link.baudrate = baudrate;
    links.open.push_back(link);
    return link.handle;
}

extern "C" int32_t WComClose(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    LinkState& links = model().links;
    // link points into links.open, so its distance from data() is its index; link must not be used
    // after the erase.
    links.open.erase(links.open.begin() + (link - links.open.data()));
    return kTrue;
}

extern "C" int32_t WComSetTimeOut(int32_t handle, uint32_t timeOutMs) {
    KESTRUN_ENTER(site, kFalse, handle, timeOutMs);
    Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    link->timeOutMs = timeOutMs;
    return kTrue;
}

extern "C" int32_t WComConfigure(int32_t handle, uint32_t baudrate) {
    KESTRUN_ENTER(site, kFalse, handle, baudrate);
    Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    if (!isSupportedBaudrate(baudrate)) return site.fail(KESTRUN_ERR_BAUDRATE, kFalse);
    // Changes only this link's rate, not the phone's; WMobileComConfigure changes both.
    link->baudrate = baudrate;
    return kTrue;
}

extern "C" int32_t WGetComConfiguration(int32_t handle, uint32_t* baudrate) {
    KESTRUN_ENTER(site, kFalse, handle);
    Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    // The handle is checked before the pointer, so a bad handle is reported even when baudrate is
    // null.
    if (baudrate == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    *baudrate = link->baudrate;
    return kTrue;
}

extern "C" int32_t WComParity(int32_t handle, uint32_t parity) {
    KESTRUN_ENTER(site, kFalse, handle, parity);
    Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    if (parity > kLastParity) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    link->parity = parity;
    return kTrue;
}

extern "C" int32_t WPingMobile(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return answeringLink(site, handle) != nullptr ? kTrue : kFalse;
}

extern "C" int32_t WPingMobileFast(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Gives the same answer as WPingMobile.
    return answeringLink(site, handle) != nullptr ? kTrue : kFalse;
}

extern "C" int32_t WMobileComConfigure(int32_t handle, uint32_t currentBaudrate,
                                       uint32_t newBaudrate) {
    KESTRUN_ENTER(site, kFalse, handle, currentBaudrate, newBaudrate);
    Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    // The new rate is checked first, then currentBaudrate must equal the link's rate, then the
    // phone must answer. The link's rate and the phone's rate change together, and only when all
    // three checks pass.
    if (!isSupportedBaudrate(newBaudrate)) return site.fail(KESTRUN_ERR_BAUDRATE, kFalse);
    if (link->baudrate != currentBaudrate) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (!phoneAnswers(*link)) return site.fail(KESTRUN_ERR_NO_ANSWER, kFalse);
    link->baudrate = newBaudrate;
    model().links.phoneBaudrate = newBaudrate;
    return kTrue;
}

extern "C" int32_t WTestCRC(uint32_t length, const uint8_t* buffer) {
    KESTRUN_ENTER(site, kFalse, length, inBytes(buffer, length));
    // A null buffer is accepted only with length 0, which then fails the length test below as a
    // CRC error.
    if (buffer == nullptr && length > 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    if (length < 2) return site.fail(KESTRUN_ERR_CRC, kFalse);
    // The last two bytes hold the CRC, high byte first. For length 5, the CRC of bytes 0 to 2 must
    // equal (buffer[3] << 8) | buffer[4].
    const uint16_t expected = static_cast<uint16_t>((buffer[length - 2] << 8) | buffer[length - 1]);
    if (crc16(buffer, length - 2) != expected) return site.fail(KESTRUN_ERR_CRC, kFalse);
    return kTrue;
}

extern "C" int32_t WGetBaudRate(uint8_t* rateIndex, uint32_t* baudrate) {
    KESTRUN_ENTER(site, kFalse);
    if (rateIndex == nullptr || baudrate == nullptr) {
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    }
    const uint32_t preferred = model().library.preferredBaudrate;
    // The index is the position of the first equal entry in kBaudrates; a preferred rate not in
    // the list gives the list's length.
    const auto it = std::find(kBaudrates.begin(), kBaudrates.end(), preferred);
    *rateIndex = static_cast<uint8_t>(it - kBaudrates.begin());
    *baudrate = preferred;
    return kTrue;
}

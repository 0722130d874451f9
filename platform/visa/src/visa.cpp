// VISA sessions over POSIX serial ports.

#include "visa.h"

#include "attributes.hpp"
#include "resource_name.hpp"
#include "serial_port.hpp"
#include "status_text.hpp"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace station::visa;

// A resource manager session has isPort false, no descriptor and, until user data is set, an empty
// values map. A port session holds its open descriptor, its framing and the value of each settable
// attribute, keyed by the store key.
struct Session {
    bool isPort = false;
    ViSession resourceManager = VI_NULL;
    int fd = -1;
    Framing framing = Framing::Line;
    std::mutex io;  // one call at a time on a session
    std::map<ViAttr, std::uint64_t> values;
};

using SessionPtr = std::shared_ptr<Session>;

// Sessions are held by shared pointers, so a call that has found one keeps it alive even if
// viClose removes it meanwhile.
class Registry {
public:
    // A new session number; never one given before. VI_NULL when the numbers are used up.
    ViSession add(SessionPtr session) {
        const std::lock_guard lock(mutex_);
        // next_ is 64-bit, so it passes 0xFFFFFFFF instead of wrapping. Numbers start at 1, so
        // VI_NULL is never handed out, and after 4294967295 sessions every add fails.
        if (next_ > 0xFFFFFFFFu) return VI_NULL;
        const auto id = static_cast<ViSession>(next_++);
        sessions_.emplace(id, std::move(session));
        return id;
    }

    SessionPtr find(ViObject id) {
        const std::lock_guard lock(mutex_);
        const auto it = sessions_.find(id);
        return it == sessions_.end() ? nullptr : it->second;
    }

    // Takes a session out, with the port sessions of a resource manager.
    std::vector<SessionPtr> remove(ViObject id) {
        const std::lock_guard lock(mutex_);
        std::vector<SessionPtr> removed;
        const auto it = sessions_.find(id);
        if (it == sessions_.end()) return removed;
        removed.push_back(it->second);
        sessions_.erase(it);
        // Closing a manager also takes out each port opened through it; closing a port takes out
        // only that port.
        if (!removed.front()->isPort) {
            for (auto p = sessions_.begin(); p != sessions_.end();) {
                if (p->second->isPort && p->second->resourceManager == id) {
                    removed.push_back(p->second);
                    p = sessions_.erase(p);
                } else {
                    ++p;
                }
            }
        }
        return removed;
    }

private:
    std::mutex mutex_;
    std::uint64_t next_ = 1;
    std::map<ViSession, SessionPtr> sessions_;
};

Registry& registry() {
    static auto* instance = new Registry;  // lives as long as the process; sessions may outlive main
    return *instance;
}

// Range checks after narrowing: a baud of 0 or 4000001 is refused while 115200 is taken, and a
// parity above VI_ASRL_PAR_SPACE is refused.
bool validValue(ViAttr id, std::uint64_t v) {
    switch (id) {
    case VI_ATTR_TERMCHAR_EN: return v == VI_FALSE || v == VI_TRUE;
    case VI_ATTR_ASRL_BAUD: return v >= 1 && v <= 4000000;
    case VI_ATTR_ASRL_DATA_BITS: return v >= 5 && v <= 8;
    case VI_ATTR_ASRL_PARITY: return v <= VI_ASRL_PAR_SPACE;
    case VI_ATTR_ASRL_STOP_BITS: return v == VI_ASRL_STOP_ONE || v == VI_ASRL_STOP_TWO;
    case VI_ATTR_ASRL_FLOW_CNTRL: return v <= (VI_ASRL_FLOW_XON_XOFF | VI_ASRL_FLOW_RTS_CTS);
    case VI_ATTR_ASRL_END_IN: return v == VI_ASRL_END_NONE || v == VI_ASRL_END_TERMCHAR;
    case VI_ATTR_ASRL_END_OUT: return v == VI_ASRL_END_NONE;
    case VI_ATTR_RD_BUF_OPER_MODE:
    case VI_ATTR_WR_BUF_OPER_MODE: return v == VI_FLUSH_ON_ACCESS || v == VI_FLUSH_WHEN_FULL;
    // Any attribute not listed, such as the time-out, term character or user data, takes every
    // value that narrowAttributeValue let through.
    default: return true;
    }
}

bool isLineAttribute(ViAttr id) {
    return id == VI_ATTR_ASRL_BAUD || id == VI_ATTR_ASRL_DATA_BITS || id == VI_ATTR_ASRL_PARITY ||
           id == VI_ATTR_ASRL_STOP_BITS || id == VI_ATTR_ASRL_FLOW_CNTRL;
}

LineSettings lineSettingsOf(const std::map<ViAttr, std::uint64_t>& values) {
    LineSettings line;
    line.baud = static_cast<ViUInt32>(values.at(VI_ATTR_ASRL_BAUD));
    line.dataBits = static_cast<int>(values.at(VI_ATTR_ASRL_DATA_BITS));
    line.parity = static_cast<int>(values.at(VI_ATTR_ASRL_PARITY));
    line.stopBits = values.at(VI_ATTR_ASRL_STOP_BITS) == VI_ASRL_STOP_TWO ? 2 : 1;
    line.flow = static_cast<unsigned>(values.at(VI_ATTR_ASRL_FLOW_CNTRL));
    return line;
}

// The attribute values of a new port session.
std::map<ViAttr, std::uint64_t> initialPortValues() {
    std::map<ViAttr, std::uint64_t> values;
    // User data and the manager id are left out: user data falls back to its initial value until
    // set, and the manager id is computed on each read.
    for (const ViAttr id : {VI_ATTR_TMO_VALUE, VI_ATTR_TERMCHAR, VI_ATTR_TERMCHAR_EN, VI_ATTR_ASRL_BAUD,
                            VI_ATTR_ASRL_DATA_BITS, VI_ATTR_ASRL_PARITY, VI_ATTR_ASRL_STOP_BITS,
                            VI_ATTR_ASRL_FLOW_CNTRL, VI_ATTR_ASRL_END_IN, VI_ATTR_ASRL_END_OUT,
                            VI_ATTR_RD_BUF_OPER_MODE, VI_ATTR_WR_BUF_OPER_MODE}) {
        values[id] = findAttribute(id)->initial;
    }
    return values;
}

// The port session vi, or nullptr with the status to answer.
SessionPtr portSession(ViObject vi, ViStatus& status) {
    SessionPtr session = registry().find(vi);
    status = session == nullptr ? VI_ERROR_INV_OBJECT : session->isPort ? VI_SUCCESS : VI_ERROR_NSUP_OPER;
    return status == VI_SUCCESS ? session : nullptr;
}

// The port session of a read or write of count bytes at buf, or nullptr with the status.
SessionPtr transferSession(ViSession vi, const void* buf, ViUInt32 count, ViStatus& status) {
    SessionPtr session = portSession(vi, status);
    // A null buffer is accepted only for a transfer of zero bytes.
    if (session != nullptr && buf == nullptr && count > 0) {
        status = VI_ERROR_USER_BUF;
        return nullptr;
    }
    return session;
}

ViStatus statusOfEnd(PortEnd end, ViStatus complete) {
    switch (end) {
    case PortEnd::Complete: return complete;
    case PortEnd::Timeout: return VI_ERROR_TMO;
    default: return VI_ERROR_IO;
    }
}

}  // namespace

extern "C" ViStatus viOpenDefaultRM(ViPSession sesn) {
    if (sesn == nullptr) return VI_ERROR_INV_PARAMETER;
    const ViSession id = registry().add(std::make_shared<Session>());
    if (id == VI_NULL) return VI_ERROR_ALLOC;
    *sesn = id;
    return VI_SUCCESS;
}

extern "C" ViStatus viOpen(ViSession sesn, ViConstRsrc rsrcName, ViAccessMode accessMode, ViUInt32 /*openTimeout*/,
                           ViPSession vi) {
    const SessionPtr manager = registry().find(sesn);
    if (manager == nullptr) return VI_ERROR_INV_OBJECT;
    if (manager->isPort) return VI_ERROR_NSUP_OPER;
    if (rsrcName == nullptr) return VI_ERROR_INV_RSRC_NAME;
    SerialResource resource;
    const ViStatus parsed =
        parseResourceName(std::string_view(rsrcName, strnlen(rsrcName, kMaxResourceName + 1)), resource);
    if (parsed != VI_SUCCESS) return parsed;
    // Only the exclusive-lock and load-config bits are accepted, and neither changes how the port
    // is opened.
    if ((accessMode & ~(VI_EXCLUSIVE_LOCK | VI_LOAD_CONFIG)) != 0) return VI_ERROR_INV_ACC_MODE;
    if (vi == nullptr) return VI_ERROR_INV_PARAMETER;

    auto session = std::make_shared<Session>();
    session->isPort = true;
    session->resourceManager = sesn;
    // Values come first because lineSettingsOf reads them to configure the port.
    session->values = initialPortValues();
    const ViStatus opened =
        openPort(deviceOf(resource), lineSettingsOf(session->values), session->fd, session->framing);
    // On failure nothing was registered, and openPort has already closed any descriptor it opened.
    if (opened != VI_SUCCESS) return opened;
    const ViSession id = registry().add(session);
    if (id == VI_NULL) {
        closePort(session->fd);
        return VI_ERROR_ALLOC;
    }
    *vi = id;
    return VI_SUCCESS;
}

extern "C" ViStatus viClose(ViObject vi) {
    if (vi == VI_NULL) return VI_WARN_NULL_OBJECT;
    // Sessions leave the registry under its lock before any port is closed, so no new call can
    // find them; taking io then waits for a call already running on each.
    const std::vector<SessionPtr> removed = registry().remove(vi);
    if (removed.empty()) return VI_ERROR_INV_OBJECT;
    for (const SessionPtr& session : removed) {
        const std::lock_guard lock(session->io);
        if (session->fd >= 0) closePort(session->fd);
        // A call that found the session before removal then uses -1, and its read, write or flush
        // fails with VI_ERROR_IO.
        session->fd = -1;
    }
    return VI_SUCCESS;
}

extern "C" ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue) {
    const SessionPtr session = registry().find(vi);
    if (session == nullptr) return VI_ERROR_INV_OBJECT;
    const AttributeInfo* attribute = findAttribute(attrName);
    // Port attributes are unsupported on a manager session, so only user data and
    // VI_ATTR_RM_SESSION reach a manager.
    if (attribute == nullptr || (attribute->portOnly && !session->isPort)) return VI_ERROR_NSUP_ATTR;
    if (attribute->readOnly) return VI_ERROR_ATTR_READONLY;
    std::uint64_t value = 0;
    // Narrowing and range checks run before the lock, so a refused value never waits for a running
    // transfer.
    if (!narrowAttributeValue(*attribute, attrValue, value) || !validValue(attrName, value)) {
        return VI_ERROR_NSUP_ATTR_STATE;
    }
    const std::lock_guard lock(session->io);
    if (isLineAttribute(attrName)) {
        // The new value goes into a copy, so the current and changed settings differ in this
        // attribute alone, and a refusal leaves the stored values as they were.
        std::map<ViAttr, std::uint64_t> changed = session->values;
        changed[attrName] = value;
        const ViStatus applied =
            changeLineSettings(session->fd, session->framing, lineSettingsOf(session->values), lineSettingsOf(changed));
        if (applied != VI_SUCCESS) return applied;
    }
    // VI_ATTR_USER_DATA_32 replaces the shared 64-bit store whole: setting it to 5 makes the
    // 64-bit user data read 5 as well.
    session->values[attributeStoreKey(attrName)] = value;
    return VI_SUCCESS;
}

extern "C" ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void* attrValue) {
    const SessionPtr session = registry().find(vi);
    if (session == nullptr) return VI_ERROR_INV_OBJECT;
    const AttributeInfo* attribute = findAttribute(attrName);
    if (attribute == nullptr || (attribute->portOnly && !session->isPort)) return VI_ERROR_NSUP_ATTR;
    if (attrValue == nullptr) return VI_ERROR_USER_BUF;
    const std::lock_guard lock(session->io);
    std::uint64_t value = 0;
    if (attrName == VI_ATTR_RM_SESSION) {
        value = session->isPort ? session->resourceManager : vi;
    } else {
        const auto it = session->values.find(attributeStoreKey(attrName));
        // An id absent from the map, such as user data before its first set, reads as the table's
        // initial value.
        value = it == session->values.end() ? attribute->initial : it->second;
    }
    storeAttributeValue(*attribute, value, attrValue);
    return VI_SUCCESS;
}

extern "C" ViStatus viSetBuf(ViSession vi, ViUInt16 mask, ViUInt32 /*size*/) {
    ViStatus status = VI_SUCCESS;
    const SessionPtr session = portSession(vi, status);
    if (session == nullptr) return status;
    constexpr unsigned kBuffers = VI_READ_BUF | VI_WRITE_BUF | VI_IO_IN_BUF | VI_IO_OUT_BUF;
    // Only the mask is checked; size is ignored and no buffer is resized, so a valid mask always
    // succeeds.
    if (mask == 0 || (mask & ~kBuffers) != 0) return VI_ERROR_INV_MASK;
    return VI_SUCCESS;
}

extern "C" ViStatus viFlush(ViSession vi, ViUInt16 mask) {
    ViStatus status = VI_SUCCESS;
    const SessionPtr session = portSession(vi, status);
    if (session == nullptr) return status;
    // Asking to flush and to discard the same buffer in one call is refused, as is an empty mask
    // or any bit above the low eight.
    const auto both = [mask](unsigned a, unsigned b) { return (mask & a) != 0 && (mask & b) != 0; };
    if (mask == 0 || (mask & ~0xFFu) != 0 || both(VI_READ_BUF, VI_READ_BUF_DISCARD) ||
        both(VI_WRITE_BUF, VI_WRITE_BUF_DISCARD) || both(VI_IO_IN_BUF, VI_IO_IN_BUF_DISCARD) ||
        both(VI_IO_OUT_BUF, VI_IO_OUT_BUF_DISCARD)) {
        return VI_ERROR_INV_MASK;
    }
    const std::lock_guard lock(session->io);
    // Draining waits up to the session time-out; its status is returned even though the discards
    // below still run.
    if ((mask & VI_IO_OUT_BUF) != 0) {
        const auto timeout = static_cast<ViUInt32>(session->values.at(VI_ATTR_TMO_VALUE));
        status = statusOfEnd(drainPort(session->fd, timeout), VI_SUCCESS);
    }
    if ((mask & VI_IO_OUT_BUF_DISCARD) != 0) discardOutput(session->fd);
    // Either input bit discards what the kernel has received and not yet read; the read and write
    // buffer bits pass the check but change nothing here.
    if ((mask & (VI_IO_IN_BUF | VI_IO_IN_BUF_DISCARD)) != 0) discardInput(session->fd);
    return status;
}

extern "C" ViStatus viRead(ViSession vi, ViPBuf buf, ViUInt32 count, ViPUInt32 retCount) {
    ViStatus status = VI_SUCCESS;
    const SessionPtr session = transferSession(vi, buf, count, status);
    if (session == nullptr) return status;
    const std::lock_guard lock(session->io);
    const auto& values = session->values;
    const bool endOnTermChar = values.at(VI_ATTR_ASRL_END_IN) == VI_ASRL_END_TERMCHAR;
    // A term character ends the read if END_IN is TERMCHAR or TERMCHAR_EN is true; only
    // TERMCHAR_EN alone gives VI_SUCCESS_TERM_CHAR.
    const bool stopOnTermChar = endOnTermChar || values.at(VI_ATTR_TERMCHAR_EN) == VI_TRUE;
    const int stopChar = stopOnTermChar ? static_cast<int>(values.at(VI_ATTR_TERMCHAR)) : -1;
    ViUInt32 got = 0;
    const PortEnd end =
        readPort(session->fd, buf, count, stopChar, static_cast<ViUInt32>(values.at(VI_ATTR_TMO_VALUE)), got);
    // The count is written on time-out and error too, so the caller learns how much of a partial
    // read arrived.
    if (retCount != nullptr) *retCount = got;
    // With END_IN none, TERMCHAR_EN true and the default 0x0A, reading "OK\n" into 10 bytes gives
    // 3 and VI_SUCCESS_TERM_CHAR; with the default END_IN TERMCHAR it gives VI_SUCCESS.
    if (end == PortEnd::StopChar) return endOnTermChar ? VI_SUCCESS : VI_SUCCESS_TERM_CHAR;
    return statusOfEnd(end, VI_SUCCESS_MAX_CNT);
}

extern "C" ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 count, ViPUInt32 retCount) {
    ViStatus status = VI_SUCCESS;
    const SessionPtr session = transferSession(vi, buf, count, status);
    if (session == nullptr) return status;
    const std::lock_guard lock(session->io);
    ViUInt32 put = 0;
    const PortEnd end =
        writePort(session->fd, buf, count, static_cast<ViUInt32>(session->values.at(VI_ATTR_TMO_VALUE)), put);
    if (retCount != nullptr) *retCount = put;
    return statusOfEnd(end, VI_SUCCESS);
}

extern "C" ViStatus viStatusDesc(ViObject /*vi*/, ViStatus status, ViChar desc[]) {
    // vi is not looked at, so any number, even a closed one, gets a description.
    if (desc == nullptr) return VI_ERROR_USER_BUF;
    return describeStatus(status, desc);
}

// The recording stand-in of the VISA library.

#include "visa_recorder.h"

#include "attributes.hpp"
#include "status_text.hpp"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using station::visa::AttributeInfo;
using station::visa::findAttribute;

// State of one open session. isPort is false for a resource manager from viOpenDefaultRM and true
// for a port from viOpen. resourceManager is the owning manager of a port and stays VI_NULL for a
// manager. values holds what viSetAttribute stored, keyed by attributeStoreKey, and viGetAttribute
// reads it back.
struct Session {
    bool isPort = false;
    ViSession resourceManager = VI_NULL;
    std::map<ViAttr, std::uint64_t> values;
};

// A scripted answer: recordCall matches a recorded line against prefix, and the first match
// answers status and is removed.
struct ScriptedAnswer {
    std::string prefix;
    ViStatus status;
};

// Everything the exported calls share. Each of them holds mutex for its whole body. next only
// counts up until visarec_reset, so ids are not reused. replies holds one entry per later write,
// in order, and received holds the bytes viRead takes from the front.
struct Recorder {
    std::mutex mutex;
    std::string record;
    std::string recordCopy;  // what visarec_record hands out
    std::vector<ScriptedAnswer> answers;
    std::map<ViSession, Session> sessions;
    ViSession next = 1;
    std::deque<std::vector<ViByte>> replies;
    std::deque<ViByte> received;
};

// Built on first use, so the test and the loaded library reach the same instance through this one
// function.
Recorder& recorder() {
    static auto* instance = new Recorder;  // lives as long as the process
    return *instance;
}

// Formats into a 256-byte buffer; vsnprintf cuts longer text and still ends it with a null. The
// format attribute lets the compiler check the arguments against the pattern.
__attribute__((format(printf, 1, 2))) std::string format(const char* pattern, ...) {
    char line[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(line, sizeof line, pattern, args);
    va_end(args);
    return line;
}

std::string attributeName(ViAttr id) {
    const AttributeInfo* attribute = findAttribute(id);
    // An id the table lacks prints as eight hex digits, e.g. 0x1234 gives 0x00001234.
    return attribute != nullptr ? attribute->name : format("0x%08X", static_cast<unsigned>(id));
}

// Records line; true with the scripted status when a script answers it.
bool recordCall(Recorder& r, const std::string& line, ViStatus& scripted) {
    // The line is recorded before the script is consulted, so a scripted call still shows in the
    // record.
    r.record += line + "\n";
    // Answers are tried in the order they were added, so several with one prefix serve first-in
    // first-out. An empty prefix matches any line, since comparing zero characters gives equality.
    for (auto it = r.answers.begin(); it != r.answers.end(); ++it) {
        if (line.compare(0, it->prefix.size(), it->prefix) == 0) {
            scripted = it->status;
            r.answers.erase(it);
            return true;
        }
    }
    return false;
}

Session* findSession(Recorder& r, ViObject vi) {
    const auto it = r.sessions.find(vi);
    return it == r.sessions.end() ? nullptr : &it->second;
}

// Post-increment: right after a reset the first session gets id 1, the next 2.
ViSession openSession(Recorder& r, Session session) {
    const ViSession id = r.next++;
    r.sessions.emplace(id, std::move(session));
    return id;
}

void appendBytes(std::deque<ViByte>& to, const ViByte* bytes, ViUInt32 count) {
    // A null pointer adds nothing, whatever count says.
    if (bytes != nullptr) to.insert(to.end(), bytes, bytes + count);
}

}  // namespace

extern "C" void visarec_reset(void) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    r.record.clear();
    r.answers.clear();
    r.sessions.clear();
    r.next = 1;
    r.replies.clear();
    r.received.clear();
}

extern "C" const char* visarec_record(void) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    // Hands out a snapshot, so later calls appending to record do not move the text the caller
    // holds.
    r.recordCopy = r.record;
    return r.recordCopy.c_str();
}

extern "C" void visarec_answer(const char* linePrefix, ViStatus status) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    // A null prefix is stored as empty, which answers the very next recorded call of any kind.
    r.answers.push_back({linePrefix != nullptr ? linePrefix : "", status});
}

extern "C" void visarec_reply(const ViByte* bytes, ViUInt32 count) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    // A null pointer becomes an empty reply: it still uses up one write, which then gets no bytes.
    r.replies.emplace_back(bytes != nullptr ? std::vector<ViByte>(bytes, bytes + count) : std::vector<ViByte>{});
}

extern "C" void visarec_receive(const ViByte* bytes, ViUInt32 count) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    appendBytes(r.received, bytes, count);
}

extern "C" ViStatus viOpenDefaultRM(ViPSession sesn) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    ViStatus scripted = VI_SUCCESS;
    // A scripted answer returns before sesn is touched, so the caller's output stays as it was.
    if (recordCall(r, "viOpenDefaultRM()", scripted)) return scripted;
    if (sesn == nullptr) return VI_ERROR_INV_PARAMETER;
    *sesn = openSession(r, Session{});
    return VI_SUCCESS;
}

extern "C" ViStatus viOpen(ViSession sesn, ViConstRsrc rsrcName, ViAccessMode accessMode, ViUInt32 openTimeout,
                           ViPSession vi) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    // The name is quoted in the record; a null name shows unquoted as (null).
    const std::string name = rsrcName != nullptr ? "\"" + std::string(rsrcName) + "\"" : "(null)";
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, "viOpen(" + std::to_string(sesn) + "," + name + "," + std::to_string(accessMode) + "," +
                          std::to_string(openTimeout) + ")",
                   scripted)) {
        return scripted;
    }
    // The checks run in this order, so an unknown manager wins over a null name or a null vi.
    const Session* manager = findSession(r, sesn);
    if (manager == nullptr) return VI_ERROR_INV_OBJECT;
    if (manager->isPort) return VI_ERROR_NSUP_OPER;
    if (rsrcName == nullptr) return VI_ERROR_INV_RSRC_NAME;
    if (vi == nullptr) return VI_ERROR_INV_PARAMETER;
    Session port;
    port.isPort = true;
    port.resourceManager = sesn;
    *vi = openSession(r, std::move(port));
    return VI_SUCCESS;
}

extern "C" ViStatus viClose(ViObject vi) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, "viClose(" + std::to_string(vi) + ")", scripted)) return scripted;
    // Ids start at 1, so VI_NULL never names a session.
    if (vi == VI_NULL) return VI_WARN_NULL_OBJECT;
    const Session* session = findSession(r, vi);
    if (session == nullptr) return VI_ERROR_INV_OBJECT;
    if (!session->isPort) {
        // Closing a manager also drops every port it opened. Its own entry has resourceManager
        // VI_NULL and vi is not VI_NULL here, so the next line is what removes it.
        std::erase_if(r.sessions, [vi](const auto& entry) { return entry.second.resourceManager == vi; });
    }
    r.sessions.erase(vi);
    return VI_SUCCESS;
}

extern "C" ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    // A non-zero user data value is recorded as "address" so record lines do not depend on where
    // the caller's data lies; zero still shows as 0.
    const bool address = (attrName == VI_ATTR_USER_DATA_64 || attrName == VI_ATTR_USER_DATA_32) && attrValue != 0;
    const std::string value = address ? "address" : std::to_string(static_cast<std::uint64_t>(attrValue));
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, "viSetAttribute(" + std::to_string(vi) + "," + attributeName(attrName) + "," + value + ")",
                   scripted)) {
        return scripted;
    }
    Session* session = findSession(r, vi);
    if (session == nullptr) return VI_ERROR_INV_OBJECT;
    const AttributeInfo* attribute = findAttribute(attrName);
    if (attribute == nullptr) return VI_ERROR_NSUP_ATTR;
    if (attribute->readOnly) return VI_ERROR_ATTR_READONLY;
    // Any value of a writable known attribute is kept as given, with no range check.
    session->values[station::visa::attributeStoreKey(attrName)] = attrValue;
    return VI_SUCCESS;
}

extern "C" ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void* attrValue) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, "viGetAttribute(" + std::to_string(vi) + "," + attributeName(attrName) + ")", scripted)) {
        return scripted;
    }
    const Session* session = findSession(r, vi);
    if (session == nullptr) return VI_ERROR_INV_OBJECT;
    const AttributeInfo* attribute = findAttribute(attrName);
    if (attribute == nullptr) return VI_ERROR_NSUP_ATTR;
    if (attrValue == nullptr) return VI_ERROR_USER_BUF;
    // Starts from the attribute's initial value. VI_ATTR_RM_SESSION is computed rather than
    // stored: for a port it is its manager, for a manager it is its own id.
    std::uint64_t value = attribute->initial;
    if (attrName == VI_ATTR_RM_SESSION) {
        value = session->isPort ? session->resourceManager : vi;
    } else {
        const auto it = session->values.find(station::visa::attributeStoreKey(attrName));
        if (it != session->values.end()) value = it->second;
    }
    // storeAttributeValue, given the attribute's entry, writes value through attrValue.
    station::visa::storeAttributeValue(*attribute, value, attrValue);
    return VI_SUCCESS;
}

extern "C" ViStatus viSetBuf(ViSession vi, ViUInt16 mask, ViUInt32 size) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, format("viSetBuf(%u,0x%X,%u)", static_cast<unsigned>(vi), static_cast<unsigned>(mask),
                             static_cast<unsigned>(size)),
                   scripted)) {
        return scripted;
    }
    // No buffer state is kept; only the session's existence is checked.
    return findSession(r, vi) != nullptr ? VI_SUCCESS : VI_ERROR_INV_OBJECT;
}

extern "C" ViStatus viFlush(ViSession vi, ViUInt16 mask) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, format("viFlush(%u,0x%X)", static_cast<unsigned>(vi), static_cast<unsigned>(mask)), scripted)) {
        return scripted;
    }
    if (findSession(r, vi) == nullptr) return VI_ERROR_INV_OBJECT;
    // Only the input flags clear the received bytes; a mask without them leaves them as they are.
    if ((mask & (VI_IO_IN_BUF | VI_IO_IN_BUF_DISCARD)) != 0) r.received.clear();
    return VI_SUCCESS;
}

extern "C" ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 count, ViPUInt32 retCount) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    std::string line = "viWrite(" + std::to_string(vi) + ",";
    // Bytes are printed as two-digit upper-case hex separated by spaces: {0x01, 0x0A} gives
    // "viWrite(2,01 0A)". A null buffer records "viWrite(2,)".
    for (ViUInt32 i = 0; buf != nullptr && i < count; ++i) line += format(i == 0 ? "%02X" : " %02X", buf[i]);
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, line + ")", scripted)) return scripted;
    if (findSession(r, vi) == nullptr) return VI_ERROR_INV_OBJECT;
    // A null buffer is accepted when count is 0.
    if (buf == nullptr && count > 0) return VI_ERROR_USER_BUF;
    if (retCount != nullptr) *retCount = count;
    // Each successful write takes the next reply, empty or not, and appends it after the bytes
    // already received; with no reply queued, nothing arrives.
    if (!r.replies.empty()) {
        appendBytes(r.received, r.replies.front().data(), static_cast<ViUInt32>(r.replies.front().size()));
        r.replies.pop_front();
    }
    return VI_SUCCESS;
}

extern "C" ViStatus viRead(ViSession vi, ViPBuf buf, ViUInt32 count, ViPUInt32 retCount) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, "viRead(" + std::to_string(vi) + "," + std::to_string(count) + ")", scripted)) return scripted;
    if (findSession(r, vi) == nullptr) return VI_ERROR_INV_OBJECT;
    if (buf == nullptr && count > 0) return VI_ERROR_USER_BUF;
    ViUInt32 got = 0;
    // Takes received bytes from the front. Example: 3 bytes waiting and count 5 give got 3,
    // retCount 3 and VI_ERROR_TMO. With count 0 no byte is taken and the result is
    // VI_SUCCESS_MAX_CNT, even with a null buffer.
    while (got < count && !r.received.empty()) {
        buf[got++] = r.received.front();
        r.received.pop_front();
    }
    if (retCount != nullptr) *retCount = got;
    return got == count ? VI_SUCCESS_MAX_CNT : VI_ERROR_TMO;
}

extern "C" ViStatus viStatusDesc(ViObject vi, ViStatus status, ViChar desc[]) {
    Recorder& r = recorder();
    const std::lock_guard lock(r.mutex);
    ViStatus scripted = VI_SUCCESS;
    if (recordCall(r, format("viStatusDesc(%u,0x%08X)", static_cast<unsigned>(vi), static_cast<unsigned>(status)),
                   scripted)) {
        return scripted;
    }
    // vi is not checked; describeStatus fills desc and its status is returned.
    if (desc == nullptr) return VI_ERROR_USER_BUF;
    return station::visa::describeStatus(status, desc);
}

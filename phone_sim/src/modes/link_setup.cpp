// CPU speed, protocol mode, AT commands, link debugging and the serial-port registry of the
// simulated phone.

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "kestrun.h"
#include "kestrun_control.h"
#include "core/reach.hpp"
#include "station_util.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kestrun {
namespace {

// Longest AT command accepted, in characters without the terminator. WExecATCommand scans one more
// character so that it can tell a longer command apart.
constexpr size_t kMaxAtCommand = 512;
constexpr size_t kMaxPathText = 4096;
// Longest last name part accepted. A longer part counts as no file name.
constexpr size_t kMaxFileName = 255;
constexpr int32_t kLastCardType = 3;  // eCardAddiData

// Checks only the first two characters, in either case: "at+cgmi" and "ATZ" pass, while "A" and
// "xAT" do not.
bool startsWithAt(std::string_view command) {
    return command.size() >= 2 && (command[0] == 'A' || command[0] == 'a') &&
           (command[1] == 'T' || command[1] == 't');
}

// The last part of a file name as a caller may write it ('/' or '\' between parts); empty
// when it names no file.
std::string lastNamePart(std::string_view name) {
    // Either separator counts, so "C:\logs\link.txt" and "logs/link.txt" both give "link.txt". A
    // name that ends in a separator leaves an empty part and is refused.
    const size_t cut = name.find_last_of("/\\");
    std::string_view part = cut == std::string_view::npos ? name : name.substr(cut + 1);
    if (part.empty() || part == "." || part == ".." || part.size() > kMaxFileName) return {};
    return std::string(part);
}

// Appends one line to the debugging file; never follows a symbolic link.
bool appendDebugLine(const std::string& path, const std::string& line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
    // The descriptor is closed before the result is judged, and a partial write counts as failure.
    return written == static_cast<ssize_t>(line.size());
}

// The phone takes a setting only while it answers.
int32_t answerSetting(CallSite& site, int32_t handle) {
    // When answeringLink returns null it has already recorded the error, so callers only pass
    // kFalse on.
    return answeringLink(site, handle) == nullptr ? kFalse : kTrue;
}

const KestrunMobileTypeDescriptor kSupportedMobiles{
    "R73 W73 H73N J73 GR73 T75 F84PE_YBX F84PE_HIT", 8};

}  // namespace
}  // namespace kestrun

using namespace kestrun;

// A phone that does not answer fails before the range is checked, so it reports the answer error
// rather than a parameter error; only speeds 1, 2 and 3 pass.
extern "C" int32_t SetCpuSpeed(int32_t handle, int32_t cpuSpeed) {
    KESTRUN_ENTER(site, kFalse, handle, cpuSpeed);
    if (answeringLink(site, handle) == nullptr) return kFalse;
    if (cpuSpeed < 1 || cpuSpeed > 3) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    model().setup.cpuSpeed = cpuSpeed;
    return kTrue;
}

// Both VUD calls set the same flag, and only an answering phone takes it.
extern "C" int32_t WSetVUDMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (answerSetting(site, handle) == kFalse) return kFalse;
    model().setup.vudMode = true;
    return kTrue;
}

extern "C" int32_t WSetComVUDMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (answerSetting(site, handle) == kFalse) return kFalse;
    model().setup.vudMode = true;
    return kTrue;
}

extern "C" int32_t WInitAutoBauding(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    Phone& p = model();
    if (!p.mode.answersAt(Timer())) return site.fail(KESTRUN_ERR_NO_ANSWER, kFalse);
    // Only the mode's answersAt was checked, not the speed. Copying the link's speed into the
    // phone makes later phoneAnswers calls on this link succeed.
    p.links.phoneBaudrate = link->baudrate;
    return kTrue;
}

extern "C" int32_t WExecATCommand(int32_t handle, const char* atCommand, int32_t size,
                                  int32_t echo) {
    KESTRUN_ENTER(site, kFalse, handle, size, echo);
    if (answeringLink(site, handle) == nullptr) return kFalse;
    if (atCommand == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // A size above 0 bounds the characters read; the command need not end within them.
    const size_t readable = size > 0 ? std::min<size_t>(static_cast<size_t>(size), kMaxAtCommand + 1)
                                     : kMaxAtCommand + 1;
    // With size 0 or less, up to 513 characters are scanned. With size 4 and "ATZ" the length is
    // 3; with size 2 it is 2, giving "AT".
    const size_t length = ::strnlen(atCommand, readable);
    if (length > kMaxAtCommand) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    const std::string_view command(atCommand, length);
    // The text is logged before the prefix check, so a refused command still appears in the log.
    logInput(inText(atCommand, length));
    if (!startsWithAt(command)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    SetupState& setup = model().setup;
    // Only the last accepted command and its echo flag are kept; each accepted call replaces them.
    setup.lastAtCommand = std::string(command);
    setup.lastAtEcho = echo;
    return kTrue;
}

extern "C" int32_t WComStartDebugging(int32_t handle, const char* fileName) {
    KESTRUN_ENTER(site, kFalse, handle);
    const Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    if (fileName == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // At most 4097 characters are scanned, so a name longer than 4096 characters is refused.
    const size_t length = ::strnlen(fileName, kMaxPathText + 1);
    if (length > kMaxPathText) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    logInput(inText(fileName, length));
    // Any folder in the given name is dropped, so the file always lands in the debugging folder.
    const std::string name = lastNamePart(std::string_view(fileName, length));
    if (name.empty()) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);

    DebuggingState& debugging = model().setup.debugging;
    std::error_code ec;
    // Errors land in ec instead of throwing. They are judged together with the write below, and a
    // set ec skips the write.
    std::filesystem::create_directories(debugging.folder, ec);
    const std::string path = (std::filesystem::path(debugging.folder) / name).string();
    char line[96];
    std::snprintf(line, sizeof line, "link debugging started: handle %d COM%d\n",
                  static_cast<int>(link->handle), static_cast<int>(link->comPort + 1));
    if (ec || !appendDebugLine(path, line)) return site.fail(KESTRUN_ERR_FILE, kFalse);
    // The state changes only after the first line is written, so on failure an earlier session
    // stays as it was.
    debugging.active = true;
    debugging.file = path;
    return kTrue;
}

extern "C" int32_t WComSopDebugging(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (openLink(site, handle) == nullptr) return kFalse;
    DebuggingState& debugging = model().setup.debugging;
    // The stop line is written only for an active session. A failed write is ignored, and the call
    // still succeeds.
    if (debugging.active) appendDebugLine(debugging.file, "link debugging stopped\n");
    debugging.active = false;
    return kTrue;
}

extern "C" int32_t WEnableDebugEvents(int32_t handle, int32_t enableEvents) {
    KESTRUN_ENTER(site, kFalse, handle, enableEvents);
    if (openLink(site, handle) == nullptr) return kFalse;
    model().setup.debugging.events = enableEvents != 0;
    return kTrue;
}

extern "C" int32_t WComWriteRegistryEx(uint32_t comPort, uint32_t baudrate, int32_t cardType) {
    KESTRUN_ENTER(site, kFalse, comPort, baudrate, cardType);
    // 255 is the largest port that fits the uint8_t stored below. Parameters are checked before
    // the speed, so a bad port reports a parameter error even when the speed is also bad.
    if (comPort > 255 || cardType < 0 || cardType > kLastCardType) {
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    }
    if (!isSupportedBaudrate(baudrate)) return site.fail(KESTRUN_ERR_BAUDRATE, kFalse);
    model().setup.registry = RegistryState{static_cast<uint8_t>(comPort), baudrate, cardType};
    return kTrue;
}

extern "C" int32_t WComWriteRegistry(uint32_t comPort, uint32_t baudrate) {
    KESTRUN_ENTER(site, kFalse, comPort, baudrate);
    if (comPort > 255) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (!isSupportedBaudrate(baudrate)) return site.fail(KESTRUN_ERR_BAUDRATE, kFalse);
    // Unlike the Ex form, this call keeps the stored card type.
    RegistryState& registry = model().setup.registry;
    registry.comPort = static_cast<uint8_t>(comPort);
    registry.baudrate = baudrate;
    return kTrue;
}

// Needs no handle or open link. Both pointers are checked before either is written.
extern "C" int32_t WComReadRegistry(uint8_t* comPort, uint32_t* baudrate) {
    KESTRUN_ENTER(site, kFalse);
    if (comPort == nullptr || baudrate == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    const RegistryState& registry = model().setup.registry;
    *comPort = registry.comPort;
    *baudrate = registry.baudrate;
    return kTrue;
}

// All three pointers are checked first, so a null one leaves the others unwritten.
extern "C" int32_t WComReadRegistryEx(uint8_t* comPort, uint32_t* baudrate, int32_t* cardType) {
    KESTRUN_ENTER(site, kFalse);
    if (comPort == nullptr || baudrate == nullptr || cardType == nullptr) {
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    }
    const RegistryState& registry = model().setup.registry;
    *comPort = registry.comPort;
    *baudrate = registry.baudrate;
    *cardType = registry.cardType;
    return kTrue;
}

extern "C" const KestrunMobileTypeDescriptor* WGetSupportedMobiles(void) {
    // Being static, the call site is looked up only once, on the first call.
    static CallSite& site = callSite("WGetSupportedMobiles");
    // A planned failure or forced result gives no descriptor.
    if (site.enter(int64_t{0})) return nullptr;
    return &kSupportedMobiles;
}

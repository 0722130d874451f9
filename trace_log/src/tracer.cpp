/*
 * Keeps one trace session in a single process-wide TraceState that every call shares. tracer_init
 * parses the fixed-column option string, sets the terminal and file switches and builds the base
 * path of the trace files. tracer_openFile and tracer_closeFile open and close one numbered file
 * after another, and tracer_write stamps each line and sends it to standard output and the open
 * file. The session number is always 1.
 */
#include "tracer.h"

#include "station_util.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int32_t kSessionNumber = 1;
// kFileNumberLimit bounds the MAXFILES option and tracer_setFirstFileNr; kMaximumFileNumber is the
// number after which tracer_openFile starts again at 1.
constexpr int32_t kFileNumberLimit = 5000;
constexpr int32_t kMaximumFileNumber = 2000;
constexpr size_t kBasePathSize = 512;      // at most 511 characters
constexpr size_t kFileNameSize = 100;      // a trace file's full name: at most 99 characters
constexpr size_t kTimeStampSize = 32;
// Starts and ends with a slash so that it joins the working directory and the file name from the
// options into one path.
constexpr const char* kTraceFolder = "/tracefiles/";

constexpr int32_t kErrorParameter2 = static_cast<int32_t>(0xBFFC0002);
constexpr int32_t kErrorParameter3 = static_cast<int32_t>(0xBFFC0003);

// Fixed columns of the option string "TERMINAL:0:FILE:0:MAXFILES:010:FILENAME:tracefile".
namespace column {
constexpr size_t kTerminalColon = 8;
constexpr size_t kTerminal = 9;
constexpr size_t kFileColon = 15;
constexpr size_t kFile = 16;
constexpr size_t kMaxFilesColon = 26;
constexpr size_t kMaxFiles = 27;
constexpr size_t kFileNameColon = 39;
constexpr size_t kFileName = 40;
}  // namespace column

struct TraceState {
    bool terminalOutput = false;
    bool fileOutput = false;
    int32_t maximumFileNumber = 0;
    int32_t fileNumber = 0;
    char basePath[kBasePathSize] = {};
    int fileDescriptor = -1;  // >= 0 while a trace file is open
};

TraceState& state() {
    static TraceState s;
    return s;
}

bool invalidSession(int32_t session) { return session != kSessionNumber; }

// Reads the decimal digits that start at text, saturating instead of overflowing.
int32_t readDigits(const char* text) {
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Example: "010:FILENAME" gives 10, stopping at the colon; a run of digits past INT32_MAX
        // gives INT32_MAX, which the range check in tracer_init then refuses.
        if (value > INT32_MAX) return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A write interrupted by a signal is tried again; a short write goes on with the rest
            // of the line.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies the parts one after another into out; false when they do not fit.
bool joinInto(char* out, size_t size, std::initializer_list<std::string_view> parts) {
    size_t used = 0;
    for (std::string_view part : parts) {
        // Keeps one byte for the terminator: with size 512 a first part of 511 characters fits,
        // one of 512 does not.
        if (part.size() >= size - used) return false;
        std::memcpy(out + used, part.data(), part.size());
        used += part.size();
    }
    out[used] = '\0';
    return true;
}

}  // namespace

extern "C" int32_t tracer_init(const char* traceOptions, int32_t* session) {
    if (traceOptions == nullptr) return TRACER_ERR_RESOURCE_NAME;
    if (session == nullptr) return kErrorParameter2;
    // Example: in "TERMINAL:0:FILE:1:MAXFILES:010:FILENAME:sweep" the colons stand at 8, 15, 26
    // and 39 and the name starts at 40; only these colons are checked, not the words between them.
    if (std::strlen(traceOptions) < column::kFileName) return TRACER_ERR_RESOURCE_NAME;
    for (size_t colon : {column::kTerminalColon, column::kFileColon, column::kMaxFilesColon,
                         column::kFileNameColon}) {
        if (traceOptions[colon] != ':') return TRACER_ERR_RESOURCE_NAME;
    }

    TraceState& s = state();
    s.terminalOutput = traceOptions[column::kTerminal] == '1';
    s.fileOutput = traceOptions[column::kFile] == '1';

    s.maximumFileNumber = readDigits(traceOptions + column::kMaxFiles);
    if (s.maximumFileNumber < 1 || s.maximumFileNumber > kFileNumberLimit) return TRACER_ERR_RESOURCE_NAME;
    s.maximumFileNumber = kMaximumFileNumber;

    const std::string_view fileName(traceOptions + column::kFileName);

    char folder[kBasePathSize];
    if (Util_GetWorkingDir(folder, sizeof folder) != 0) return TRACER_ERR_WORK_DIR;
    char traceFolder[kBasePathSize];
    if (!joinInto(traceFolder, sizeof traceFolder, {folder, kTraceFolder})) return TRACER_ERR_WORK_DIR;

    char basePath[kBasePathSize];
    if (!joinInto(basePath, sizeof basePath, {traceFolder, fileName})) return TRACER_ERR_RESOURCE_NAME;

    if (!Util_FolderExists(traceFolder) && Util_MakeDir(traceFolder) != 0) return TRACER_ERR_MAKE_DIR;

    // The base path is stored only once every step above has succeeded.
    std::memcpy(s.basePath, basePath, sizeof basePath);
    *session = kSessionNumber;
    return TRACER_SUCCESS;
}

extern "C" int32_t tracer_write(int32_t session, const char* text) {
    TraceState& s = state();
    // With both outputs off every call succeeds before the session or the text is looked at.
    if (!s.terminalOutput && !s.fileOutput) return TRACER_SUCCESS;
    if (invalidSession(session)) return TRACER_ERR_SESSION;
    if (text == nullptr) return TRACER_ERR_MSG_LEN;
    const size_t length = strnlen(text, TRACER_MAX_MSG_LEN + 1);
    if (length == 0 || length > TRACER_MAX_MSG_LEN) return TRACER_ERR_MSG_LEN;

    // Room for a stamp of at most 31 characters, a text of at most 249 and the newline.
    char line[kTimeStampSize + TRACER_MAX_MSG_LEN + 2];
    // snprintf gives the length it wanted, which can exceed the room, so the stamp is cut to what
    // was written; Timer() returning 12.345 gives "[0012.345]  ", 12 characters.
    const int stampLength = std::snprintf(line, kTimeStampSize, "[%08.3f]  ", Timer());
    const size_t stamp = stampLength < 0 ? 0 : std::min(static_cast<size_t>(stampLength), kTimeStampSize - 1);
    std::memcpy(line + stamp, text, length);
    line[stamp + length] = '\n';
    const size_t lineLength = stamp + length + 1;

    if (s.terminalOutput) {
        std::fwrite(line, 1, lineLength, stdout);
        std::fflush(stdout);
    }
    // Each line goes to the file with one write of its own, so a crash loses none of the
    // lines written before it.
    if (s.fileDescriptor >= 0 && !writeAll(s.fileDescriptor, line, lineLength)) return TRACER_ERR_WRITE_FILE;
    return TRACER_SUCCESS;
}

extern "C" int32_t tracer_hasOutput(int32_t session) {
    const TraceState& s = state();
    // File output counts only while a file is open, not merely while the option turned it on.
    return !invalidSession(session) && (s.terminalOutput || s.fileDescriptor >= 0) ? 1 : 0;
}

extern "C" int32_t tracer_openFile(int32_t) {
    TraceState& s = state();
    if (!s.fileOutput) return TRACER_SUCCESS;
    if (s.fileDescriptor >= 0) return TRACER_ERR_FILE_STILL_OPEN;

    // Example: with fileNumber 0 after tracer_init the first file gets number 1, named
    // "<base>.001"; %03d pads to three digits, so 1234 gives ".1234".
    s.fileNumber = s.fileNumber == 999 ? 0 : s.fileNumber + 1;
    if (s.fileNumber > s.maximumFileNumber) s.fileNumber = 1;

    char name[kFileNameSize];
    const int length = std::snprintf(name, sizeof name, "%s.%03d", s.basePath, static_cast<int>(s.fileNumber));
    // A base path too long for the 100 characters of a file name refuses the open instead of
    // cutting the name.
    if (length < 0 || static_cast<size_t>(length) >= sizeof name) return TRACER_ERR_OPEN_FILE;

    // O_TRUNC empties an existing file of the same number, so files are reused once the numbers go
    // round.
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return TRACER_ERR_OPEN_FILE;
    s.fileDescriptor = fd;
    return TRACER_SUCCESS;
}

extern "C" int32_t tracer_closeFile(int32_t) {
    TraceState& s = state();
    if (!s.fileOutput) return TRACER_SUCCESS;
    if (s.fileDescriptor < 0) return TRACER_ERR_FILE_NOT_OPEN;
    // A close interrupted by a signal still counts as closed, and the descriptor is given up.
    if (::close(s.fileDescriptor) != 0 && errno != EINTR) return TRACER_ERR_CLOSE_FILE;
    s.fileDescriptor = -1;
    return TRACER_SUCCESS;
}

extern "C" int32_t tracer_close(int32_t session) {
    // Only checks the session; an open trace file and the output switches stay as they are.
    return invalidSession(session) ? TRACER_ERR_SESSION : TRACER_SUCCESS;
}

extern "C" int32_t tracer_setFirstFileNr(int32_t session, int32_t firstFileNr) {
    if (invalidSession(session)) return TRACER_ERR_SESSION;
    if (firstFileNr < 0 || firstFileNr > kFileNumberLimit) return TRACER_ERR_FIRST_FILE_NR;
    // The next tracer_openFile uses this number plus one: 5 gives "<base>.006".
    state().fileNumber = firstFileNr;
    return TRACER_SUCCESS;
}

extern "C" int32_t tracer_startMonitor(int32_t session) {
    if (invalidSession(session)) return TRACER_ERR_SESSION;
    state().terminalOutput = true;
    return TRACER_SUCCESS;
}

extern "C" int32_t tracer_stopMonitor(int32_t session) {
    if (invalidSession(session)) return TRACER_ERR_SESSION;
    state().terminalOutput = false;
    return TRACER_SUCCESS;
}

extern "C" int32_t tracer_revisionQuery(int32_t, char* driverRevision, char* instrumentRevision) {
    if (driverRevision == nullptr) return kErrorParameter2;
    if (instrumentRevision == nullptr) return kErrorParameter3;
    std::strcpy(instrumentRevision, "InstrRev not supported");
    std::strcpy(driverRevision, "1.5");
    return TRACER_SUCCESS;
}

// Backup of a block area into a file and its restore. The file is opened by WFileOpen with
// exactly the name the caller gives; nothing else is read, written or run. Format: one
// section per backup (phone_sim/README.md):
//
//   KESTRUN-BACKUP 1 ZINLET 2        magic, format version, area, number of blocks
//   BLOCK 17 4 3                     id, size, version (decimal)
//   01020304                         the bytes in hex, at most 32 bytes a line
//   BLOCK 152 0 1                    a block of no bytes has no data lines
//   END

#include "kestrun_storage.h"
#include "storage/storage_call.hpp"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace kestrun;

namespace {

// First word of every section header. readSection rejects a header whose first word differs.
constexpr char kMagic[] = "KESTRUN-BACKUP";
// Written into each header; readSection accepts only this exact version.
constexpr int kFormatVersion = 1;
// Data bytes per hex line. A 100-byte block is written as lines of 32, 32, 32 and 4 bytes, and
// readSection expects exactly that split.
constexpr size_t kBytesPerLine = 32;
// Longest line readLine accepts. A full data line of 32 bytes is 64 hex digits, and header and
// BLOCK lines are shorter than 80 characters.
constexpr size_t kLongestLine = 80;

struct FileCloser {
    // Lets unique_ptr close the stream when a BackupFile is erased or replaced. WFileClose
    // bypasses this so it can see the result of fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct BackupFile {
    std::unique_ptr<std::FILE, FileCloser> stream;
    // Set from the mode given to WFileOpen. backup requires true and restore requires false, so
    // one handle serves only one direction.
    bool forWriting = false;
};

// Files opened by WFileOpen, by handle. They are not part of the phone: a reset of the
// simulated phone leaves them open until WFileClose.
struct OpenFiles {
    std::map<int32_t, BackupFile> byHandle;
    // Next handle to try. WFileOpen skips values at or below zero and handles that are still open.
    int32_t next = 1;
};

OpenFiles& openFiles() {
    // A function-local static, created on first use and held apart from the phone model.
    static OpenFiles files;
    return files;
}

// Any value other than KESTRUN_AREA_ZAMBER is named ZINLET in the header. readSection reads the
// name only to check the header's shape and does not compare it with the area being restored.
const char* areaName(int32_t which) { return which == KESTRUN_AREA_ZAMBER ? "ZAMBER" : "ZINLET"; }

BackupFile* openFile(int32_t file) {
    auto& files = openFiles().byHandle;
    const auto it = files.find(file);
    // Null for an unknown handle, which backup and restore report as a file error.
    return it == files.end() ? nullptr : &it->second;
}

// One line without its line end; nullopt at the end of the file or for a line that is too
// long to be ours.
std::optional<std::string> readLine(std::FILE* in) {
    std::string line;
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in)) {
        // The check runs before each append, so at most kLongestLine characters are kept. An 81st
        // character makes the whole line invalid rather than splitting it.
        if (line.size() == kLongestLine) return std::nullopt;
        line.push_back(static_cast<char>(c));
    }
    // An empty line that ends in a newline is still returned. Only reaching end of file or an
    // error with nothing read gives nullopt.
    if (line.empty() && (std::feof(in) || std::ferror(in))) return std::nullopt;
    // Accepts CRLF line ends as well as LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

struct SavedBlock {
    uint16_t id;
    uint8_t version;
    std::vector<uint8_t> data;
};

bool readHexLine(const std::string& line, std::vector<uint8_t>& out, size_t expected) {
    // The line must hold exactly the expected bytes. For a 40-byte block, the first line needs 64
    // digits and the second 16.
    if (line.size() != expected * 2) return false;
    for (size_t i = 0; i < line.size(); i += 2) {
        unsigned value = 0;
        char pair[3] = {line[i], line[i + 1], '\0'};
        char* end = nullptr;
        // strtoul alone would accept leading spaces or a sign, so both characters are first
        // checked to be hex digits.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        value = static_cast<unsigned>(std::strtoul(pair, &end, 16));
        out.push_back(static_cast<uint8_t>(value));
    }
    return true;
}

// Reads the next section whole; nullopt when it is missing or not in the format.
std::optional<std::vector<SavedBlock>> readSection(std::FILE* in) {
    const auto header = readLine(in);
    if (!header) return std::nullopt;
    char magic[16] = {};
    char name[8] = {};
    int version = 0;
    unsigned count = 0;
    int used = 0;
    // %n records how many characters were consumed, so comparing it with the line length rejects
    // trailing text. A count above 0x10000 cannot be valid because the ids must be distinct 16-bit
    // values.
    if (std::sscanf(header->c_str(), "%15s %d %7s %u%n", magic, &version, name, &count, &used) != 4 ||
        static_cast<size_t>(used) != header->size() || std::strcmp(magic, kMagic) != 0 ||
        version != kFormatVersion || count > 0x10000u)
        return std::nullopt;
    std::vector<SavedBlock> blocks;
    // Marks the ids already read, so a section that lists one id twice is rejected.
    std::vector<bool> seen(0x10000, false);
    for (unsigned n = 0; n < count; ++n) {
        const auto line = readLine(in);
        unsigned id = 0, size = 0, blockVersion = 0;
        // Each BLOCK line is checked like the header: exactly three numbers with nothing after
        // them, id and size within 16 bits, and version within 8 bits.
        if (!line || std::sscanf(line->c_str(), "BLOCK %u %u %u%n", &id, &size, &blockVersion, &used) != 3 ||
            static_cast<size_t>(used) != line->size() || id > 0xFFFF || size > 0xFFFF ||
            blockVersion > 0xFF || seen[id])
            return std::nullopt;
        seen[id] = true;
        SavedBlock block{static_cast<uint16_t>(id), static_cast<uint8_t>(blockVersion), {}};
        // Reads data lines until size bytes are collected; a block of size 0 reads none.
        while (block.data.size() < size) {
            const auto data = readLine(in);
            if (!data || !readHexLine(*data, block.data, std::min(kBytesPerLine, size - block.data.size())))
                return std::nullopt;
        }
        blocks.push_back(std::move(block));
    }
    const auto end = readLine(in);
    // The section must close with END. Anything else discards the whole section, even when every
    // block parsed.
    if (!end || *end != "END") return std::nullopt;
    return blocks;
}

bool writeSection(std::FILE* out, int32_t which, const BlockArea& blocks, KestrunProgress progress) {
    const auto total = static_cast<uint32_t>(blocks.blocks().size());
    // Returns false on any write failure. The loop still walks every block and reports progress
    // for each, but skips further writes once ok is false.
    bool ok = std::fprintf(out, "%s %d %s %u\n", kMagic, kFormatVersion, areaName(which), total) > 0;
    uint32_t done = 0;
    for (const auto& [id, block] : blocks.blocks()) {
        ok = ok && std::fprintf(out, "BLOCK %u %u %u\n", unsigned{id},
                                static_cast<unsigned>(block.data.size()), unsigned{block.version}) > 0;
        for (size_t i = 0; ok && i < block.data.size(); ++i) {
            // A line ends after every 32nd byte and after the last byte, which matches the split
            // readSection expects.
            const bool lineEnds = (i + 1) % kBytesPerLine == 0 || i + 1 == block.data.size();
            ok = std::fprintf(out, lineEnds ? "%02X\n" : "%02X", unsigned{block.data[i]}) > 0;
        }
        if (progress != nullptr) progress(++done, total);
    }
    ok = ok && std::fputs("END\n", out) >= 0;
    // The flush result counts too, so buffered data that cannot be written still fails the backup.
    return std::fflush(out) == 0 && ok;
}

int32_t backup(CallSite& site, int32_t which, int32_t handle, int32_t file, KestrunProgress progress) {
    // The phone must be reachable before the file handle is even looked up.
    KESTRUN_REACH(site, handle, kFalse);
    BackupFile* backupFile = openFile(file);
    if (backupFile == nullptr || !backupFile->forWriting)
        return site.fail(KESTRUN_ERR_FILE, "File not open for writing", kFalse);
    // Writes the whole area as one section. A second backup to the same handle adds another
    // section after the first.
    if (!writeSection(backupFile->stream.get(), which, area(which), progress))
        return site.fail(KESTRUN_ERR_FILE, "File write failed", kFalse);
    return kTrue;
}

int32_t restore(CallSite& site, int32_t which, int32_t handle, int32_t file, KestrunProgress progress) {
    KESTRUN_REACH(site, handle, kFalse);
    BackupFile* backupFile = openFile(file);
    if (backupFile == nullptr || backupFile->forWriting)
        return site.fail(KESTRUN_ERR_FILE, "File not open for reading", kFalse);
    // Reads from the stream's current position, so successive restores on one handle take
    // successive sections.
    const auto blocks = readSection(backupFile->stream.get());
    if (!blocks) return site.fail(KESTRUN_ERR_FILE, "File is not a block backup", kFalse);

    // All or nothing: the blocks are tried on a copy of the area first.
    BlockArea trial = area(which);
    for (const SavedBlock& block : *blocks) {
        const int32_t error = trial.write(block.id, block.version, block.data);
        // A failing write leaves the real area untouched, because only trial has changed so far.
        if (error != kEeOk) return storageFail(site, error, kFalse);
    }
    area(which) = std::move(trial);
    const auto total = static_cast<uint32_t>(blocks->size());
    // Progress is reported only after the area is replaced, once per block in one burst. On
    // failure no progress is reported.
    for (uint32_t done = 1; progress != nullptr && done <= total; ++done) progress(done, total);
    return kTrue;
}

}  // namespace

extern "C" int32_t WFileOpen(const char* fileName, const char* mode) {
    KESTRUN_ENTER(site, kFalse, inText(fileName, PATH_MAX), inText(mode, 4));
    if (fileName == nullptr || mode == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // Only "r", "rb", "w" and "wb" are accepted, and the file is always opened in binary mode.
    const bool forWriting = std::strcmp(mode, "w") == 0 || std::strcmp(mode, "wb") == 0;
    if (!forWriting && std::strcmp(mode, "r") != 0 && std::strcmp(mode, "rb") != 0)
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    std::FILE* stream = std::fopen(fileName, forWriting ? "wb" : "rb");
    if (stream == nullptr) return site.fail(KESTRUN_ERR_FILE, "File cannot be opened", kFalse);
    OpenFiles& files = openFiles();
    while (files.next <= 0 || files.byHandle.count(files.next) != 0) ++files.next;
    const int32_t file = files.next++;
    files.byHandle[file] = BackupFile{std::unique_ptr<std::FILE, FileCloser>(stream), forWriting};
    return file;
}

extern "C" int32_t WFileClose(int32_t file) {
    KESTRUN_ENTER(site, kFalse, file);
    auto& files = openFiles().byHandle;
    const auto it = files.find(file);
    if (it == files.end()) return site.fail(KESTRUN_ERR_FILE, "File not open", kFalse);
    // Releases the stream first so that erasing the entry does not close it through FileCloser,
    // then closes it here to report a failed fclose. The handle is gone either way.
    std::FILE* stream = it->second.stream.release();
    files.erase(it);
    if (std::fclose(stream) != 0) return site.fail(KESTRUN_ERR_FILE, "File close failed", kFalse);
    return kTrue;
}

extern "C" int32_t WComWriteUsedBlocksFromZinletToFile(int32_t handle, int32_t file, KestrunProgress progress) {
    KESTRUN_ENTER(site, kFalse, handle, file);
    // The ZINLET and ZAMBER backup and restore calls differ only in the area they pass to backup
    // or restore.
    return backup(site, KESTRUN_AREA_ZINLET, handle, file, progress);
}

extern "C" int32_t WComWriteFromFileToZinlet(int32_t handle, int32_t file, KestrunProgress progress) {
    KESTRUN_ENTER(site, kFalse, handle, file);
    return restore(site, KESTRUN_AREA_ZINLET, handle, file, progress);
}

extern "C" int32_t WComWriteUsedBlocksFromZamberToFile(int32_t handle, int32_t file, KestrunProgress progress) {
    KESTRUN_ENTER(site, kFalse, handle, file);
    return backup(site, KESTRUN_AREA_ZAMBER, handle, file, progress);
}

extern "C" int32_t WComWriteFromFileToZamber(int32_t handle, int32_t file, KestrunProgress progress) {
    KESTRUN_ENTER(site, kFalse, handle, file);
    return restore(site, KESTRUN_AREA_ZAMBER, handle, file, progress);
}

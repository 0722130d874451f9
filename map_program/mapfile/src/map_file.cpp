#include "map_file.hpp"

#include <cstring>

namespace mapfile {

namespace {
// How much one refill reads. The fuzz build makes it small, so that its inputs cross refills
// within a line as a map file of more than 64 KiB does.
#ifdef MAPFILE_REFILL_SIZE
constexpr size_t kBufferSize = MAPFILE_REFILL_SIZE;
#else
constexpr size_t kBufferSize = 1 << 16;
#endif
static_assert(kBufferSize > 0);
}

MapFile::~MapFile() { Close(); }

bool MapFile::Open(const char* path) {
    if (file_ != nullptr || path == nullptr) {
        return false;
    }
    file_ = std::fopen(path, "rb");
    if (file_ == nullptr) {
        return false;
    }
    buffer_.resize(kBufferSize);
    pos_ = end_ = 0;
    atEnd_ = false;
    return true;
}

bool MapFile::Rewind() {
    if (file_ == nullptr || std::fseek(file_, 0, SEEK_SET) != 0) {
        return false;
    }
    std::clearerr(file_);
    pos_ = end_ = 0;
    atEnd_ = false;
    return true;
}

bool MapFile::Refill() {
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    pos_ = 0;
    return end_ > 0;
}

bool MapFile::ReadLine(std::string_view& line) {
    if (file_ == nullptr || atEnd_) {
        return false;
    }
    line_.clear();
    bool gotAny = false;
    for (;;) {
        if (pos_ == end_ && !Refill()) {
            // End of file (or a failed read): the line ends here.
            atEnd_ = true;
            if (!gotAny) {
                return false;
            }
            break;
        }
        const char* start = buffer_.data() + pos_;
        const size_t available = end_ - pos_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        gotAny = true;
        if (newline != nullptr) {
            const auto length = static_cast<size_t>(newline - start);
            pos_ += length + 1;
            if (line_.empty()) {
                // The whole line lies in the buffer: no copy needed.
                line = std::string_view(start, length);
                return true;
            }
            line_.append(start, length);
            break;
        }
        line_.append(start, available);
        pos_ = end_;
    }
    line = line_;
    return true;
}

bool MapFile::Close() {
    if (file_ == nullptr) {
        return false;
    }
    const int result = std::fclose(file_);
    file_ = nullptr;
    buffer_.clear();
    buffer_.shrink_to_fit();
    line_.clear();
    pos_ = end_ = 0;
    atEnd_ = false;
    return result == 0;
}

}  // namespace mapfile

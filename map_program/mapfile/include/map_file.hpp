#pragma once

// The open map file: a read-only text file read strictly forward, one whole line at a time.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace mapfile {

class MapFile {
public:
    MapFile() = default;
    ~MapFile();
    MapFile(const MapFile&) = delete;
    MapFile& operator=(const MapFile&) = delete;

    // Opens path for reading; false when it cannot be opened. A handle that is open stays so.
    bool Open(const char* path);
    bool IsOpen() const { return file_ != nullptr; }

    // Back to the first line; false when the file cannot be repositioned.
    bool Rewind();

    // Reads the next line, whatever its length, without its line break. False when no
    // character could be read (the end was already reached, or the read failed). The view
    // stays valid until the next read.
    bool ReadLine(std::string_view& line);

    // True once a read has run into the end of the file. A last line that ends with a line
    // break therefore leaves this false until the next read finds nothing more.
    bool AtEnd() const { return atEnd_; }

    // Closes the file; false when it was not open or closing failed.
    bool Close();

private:
    bool Refill();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    size_t pos_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;
    std::string line_;
};

}  // namespace mapfile

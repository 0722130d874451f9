#pragma once

// Bytes that end exactly where a readable page ends: the next page cannot be read or
// written, so touching one byte past them crashes in every build.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace halvar::test {

class GuardedBytes {
public:
    GuardedBytes(const void* bytes, size_t size) : page_(static_cast<size_t>(::sysconf(_SC_PAGESIZE))) {
        if (size > page_) throw std::invalid_argument("GuardedBytes: more than a page");
        void* pages = ::mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::runtime_error("GuardedBytes: mmap failed");
        pages_ = static_cast<char*>(pages);
        ::mprotect(pages_ + page_, page_, PROT_NONE);
        data_ = pages_ + page_ - size;
        std::memcpy(data_, bytes, size);
    }
    ~GuardedBytes() { ::munmap(pages_, 2 * page_); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    char* data() { return data_; }

private:
    size_t page_;
    char* pages_ = nullptr;
    char* data_ = nullptr;
};

}  // namespace halvar::test

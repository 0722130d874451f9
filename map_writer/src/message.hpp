#ifndef QUILLET_MESSAGE_HPP
#define QUILLET_MESSAGE_HPP

// The caller's message buffer: every text replaces the one before it and begins with the
// writing module's name.

#include <cstdint>

namespace quillet {

class Message {
public:
    Message(char* buffer, const char* module) : buffer_(buffer), module_(module) {}

    const char* module() const { return module_; }
    char* buffer() const { return buffer_; }

    // "<module>: <label> " and the formatted text.
    void say(const char* label, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // "<module>: " and the formatted text.
    void sayPlain(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The station data store's last-error text as it stands.
    void storeError();

private:
    char* buffer_;
    const char* module_;
};

}  // namespace quillet

#endif

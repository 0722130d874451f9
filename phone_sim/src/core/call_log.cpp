/*
 * Records calls and their arguments in three flat vectors: each call points into args_ by firstArg
 * and argCount, and each text or byte argument points into bytes_ by offset and size. The add
 * calls of a call must follow its begin, since they count onto calls_.back(). While off, nothing
 * is recorded. line renders one call back as text.
 */
#include "core/call_log.hpp"

#include <cstdio>
#include <cstring>

namespace kestrun {

CallLog& callLog() {
    // The object is never deleted, so it survives static destruction.
    static CallLog* log = new CallLog;  // outlives every caller, even at exit
    return *log;
}

void CallLog::begin(const std::string& function) {
    if (!on_) return;
    // Reaching either limit drops the whole log before the new call is stored.
    if (calls_.size() >= kMaxCalls || bytes_.size() >= kMaxBytes) clear();
    // Only the address of function is kept, so that string must outlive the entry.
    calls_.push_back(Call{&function, args_.size(), 0});
}

void CallLog::add(int64_t number) {
    if (!on_) return;
    args_.push_back(Arg{Kind::Integer, number, 0.0, 0, 0});
    ++calls_.back().argCount;
}

void CallLog::add(double number) {
    if (!on_) return;
    args_.push_back(Arg{Kind::Real, 0, number, 0, 0});
    ++calls_.back().argCount;
}

void CallLog::add(InText text) {
    // The length stops at the first NUL or at maxLength, whichever comes first.
    addBytes(Kind::Text, text.text, text.text == nullptr ? 0 : ::strnlen(text.text, text.maxLength));
}

void CallLog::add(InBytes bytes) { addBytes(Kind::Bytes, bytes.data, bytes.size); }

void CallLog::addBytes(Kind kind, const void* data, size_t size) {
    if (!on_) return;
    // A null pointer is logged as Null with size 0, whatever size was passed.
    const Arg arg{data == nullptr ? Kind::Null : kind, 0, 0.0, bytes_.size(), data == nullptr ? 0 : size};
    if (data != nullptr) {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
    }
    args_.push_back(arg);
    ++calls_.back().argCount;
}

void CallLog::clear() {
    calls_.clear();
    args_.clear();
    bytes_.clear();
}

std::string CallLog::line(size_t index) const {
    const Call& call = calls_.at(index);
    std::string text = *call.function + "(";
    char number[32];
    for (size_t i = 0; i < call.argCount; ++i) {
        const Arg& arg = args_[call.firstArg + i];
        if (i > 0) text += ", ";
        switch (arg.kind) {
            case Kind::Integer:
                std::snprintf(number, sizeof number, "%lld", static_cast<long long>(arg.integer));
                text += number;
                break;
            case Kind::Real:
                // Seventeen significant digits are enough to read the double back exactly.
                std::snprintf(number, sizeof number, "%.17g", arg.real);
                text += number;
                break;
            case Kind::Text:
                text += '"';
                text.append(reinterpret_cast<const char*>(bytes_.data() + arg.offset), arg.size);
                text += '"';
                break;
            case Kind::Bytes:
                text += '[';
                for (size_t b = 0; b < arg.size; ++b) {
                    // Bytes 0x0A, 0xFF render as [0A FF].
                    std::snprintf(number, sizeof number, b == 0 ? "%02X" : " %02X", unsigned{bytes_[arg.offset + b]});
                    text += number;
                }
                text += ']';
                break;
            case Kind::Null: text += "null"; break;
        }
    }
    return text + ")";
}

}  // namespace kestrun

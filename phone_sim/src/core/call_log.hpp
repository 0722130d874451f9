#ifndef KESTRUN_CORE_CALL_LOG_HPP
#define KESTRUN_CORE_CALL_LOG_HPP

// The call log of the simulated phone: every outside-driver call in order, with the
// arguments that its function names in KESTRUN_ENTER (core/call_site.hpp). It keeps
// numbers, the bytes of input arrays and input texts; outputs are not logged.
//
// The log keeps its storage when it is cleared, so that a long run does not make the heap
// grow and shrink; it starts over once it holds kMaxCalls calls or kMaxBytes bytes. A program
// that does not read it (a benchmark) switches it off; it is on from the start.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace kestrun {

// An input array of the call: its bytes go into the log ("[01 02 FF]"). Only as many as
// the function reads: an array whose size the function checks first is logged after the
// check, with logInput.
struct InBytes {
    const void* data;
    size_t size;
};
inline InBytes inBytes(const void* data, size_t size) { return InBytes{data, size}; }

// An input text of at most maxLength characters, for texts that need not be terminated.
struct InText {
    const char* text;
    size_t maxLength;
};
inline InText inText(const char* text, size_t maxLength) { return InText{text, maxLength}; }

class CallLog {
public:
    static constexpr size_t kMaxCalls = size_t{1} << 20;
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    // Starts the record of a call of function; the string must outlive the log.
    void begin(const std::string& function);

    void add(int64_t number);
    void add(double number);
    void add(InText text);       // a null pointer is logged as null
    void add(InBytes bytes);     // a null pointer is logged as null

    void clear();
    // While off, calls are not recorded; what was logged before stays.
    void switchOn(bool on) { on_ = on; }
    size_t size() const { return calls_.size(); }
    // The call as one line: "WWriteZinletBlock(1, 152, 4, 1, [01 02 03 04])".
    std::string line(size_t index) const;
    const std::string& function(size_t index) const { return *calls_[index].function; }

private:
    enum class Kind : uint8_t { Integer, Real, Bytes, Text, Null };
    struct Arg {
        Kind kind;
        int64_t integer;
        double real;
        size_t offset;  // Bytes, Text: where the bytes start in bytes_
        size_t size;
    };
    struct Call {
        const std::string* function;
        size_t firstArg;
        size_t argCount;
    };

    void addBytes(Kind kind, const void* data, size_t size);

    std::vector<Call> calls_;
    std::vector<Arg> args_;
    std::vector<uint8_t> bytes_;
    bool on_ = true;
};

// The call log of this process.
CallLog& callLog();

// One argument into the log: integers and enumerations, floating-point numbers, input
// texts and input arrays (inBytes). Other pointers do not compile: outputs are not logged.
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
void logArgument(CallLog& log, T value) {
    log.add(static_cast<int64_t>(value));
}
template <class T>
    requires std::is_floating_point_v<T>
void logArgument(CallLog& log, T value) {
    log.add(static_cast<double>(value));
}
inline void logArgument(CallLog& log, InText text) { log.add(text); }
inline void logArgument(CallLog& log, InBytes bytes) { log.add(bytes); }

// Adds an input to the call being logged, once the function has checked its size.
template <class T>
void logInput(const T& input) {
    logArgument(callLog(), input);
}

}  // namespace kestrun

#endif

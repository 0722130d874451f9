#pragma once

// The hostile sweep: every exported function of a library, called with hostile arguments at
// the sizes its header states, in forked workers (README.md, HEADER_COMMENTS.md).
// generate.py writes library() from the headers; a fixture sets up what the calls need.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace sweep {

enum class Dir { unset, in, out, inout };

class Args;
using Expr = double (*)(const Args&);

// What a header comment says about one parameter.
struct Note {
    Dir dir = Dir::unset;
    bool text = false;
    bool textList = false;  // an array of texts that ends with a null pointer
    bool notNull = false;
    bool session = false;
    Expr room = nullptr;
    bool roomInValues = false;
    Expr readsAtMost = nullptr;
    const char* exampleText = nullptr;
    long long exampleNumber = 0;
    bool hasExample = false;
    int line = 0;  // header line of the note; 0: the parameter has none
};

// What the library's fixture prepared in the parent process; every child inherits it.
struct Fixture {
    struct Session {
        long long number;
        std::string label;
    };
    std::vector<Session> sessions;
    std::map<std::type_index, std::vector<std::pair<void*, std::string>>> handles;
    std::function<void()> tearDown;  // frees what setUp made, after the last call
    // Whether the process is still in the state that setUp left, as far as the calls can
    // change it. Calls then share a process until one changes that state; without it, every
    // call runs in a fresh one.
    std::function<bool()> unchanged;

    template <class T>
    void addHandle(T handle, std::string label) {
        handles[std::type_index(typeid(T))].emplace_back(reinterpret_cast<void*>(handle), std::move(label));
    }
};

// Prepares the calls of one library: sessions, handles, clock, simulated phone. Each
// library's fixtures/<library>.cpp defines it (fixtures/none.cpp: nothing to prepare).
void setUp(Fixture& fixture);

// One argument value of one call, before it is made in the child.
struct Choice {
    enum Kind { scalar, null, block, text, callback, handle, value } kind = scalar;
    long double number = 0;  // the scalar, or the integer a pointer points to on entry
    std::string textValue;
    size_t handleIndex = 0;
    std::string label;
};

// The counts a call's rooms are computed from: each parameter's integer value, or the value
// an integer pointer points to on entry.
class Args {
public:
    explicit Args(std::vector<long double> counts) : counts_(std::move(counts)) {}
    double count(size_t index) const { return static_cast<double>(counts_.at(index)); }

private:
    std::vector<long double> counts_;
};

// Rooms at or above this are not allocated; such calls are skipped.
inline constexpr double kRoomLimit = 16.0 * 1024 * 1024;
inline constexpr size_t kLongText = 100 * 1024;
inline constexpr long long kSaneInteger = 16;
inline constexpr const char* kSaneText = "hostile sweep";
inline constexpr unsigned char kOutFill = 0xA5;
inline constexpr unsigned char kInFill = 0x5A;

// One exported function with everything the sweep needs to call it.
struct Function {
    std::string name;
    std::string header;
    int line = 0;
    std::vector<std::string> params;
    std::vector<Note> notes;
    std::vector<std::string> problems;  // what its header leaves unsaid
    // Every parameter's choices; index 0 is the sane one.
    std::function<std::vector<std::vector<Choice>>(const Fixture&)> choices;
    // Room in bytes of each parameter for the picked choices (0 for non-pointers); -1: too big.
    std::function<std::vector<double>(const std::vector<const Choice*>&)> rooms;
    // Makes the arguments, calls and frees them; runs in a worker. Returns what went wrong, or "".
    std::function<std::string(const Fixture&, const std::vector<const Choice*>&, const std::vector<double>&)> call;
};

struct Library {
    std::string name;
    std::vector<Function> functions;
    std::vector<std::string> problems;  // header lines the generator could not use
};

const Library& library();  // generated

// ---- choices and arguments by parameter type ----

template <class T, class = void>
struct IsComplete : std::false_type {};
template <class T>
struct IsComplete<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

template <class F>
struct Noop;
template <class R, class... A>
struct Noop<R(A...)> {
    static R call(A...) {
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

enum class Kind { integer, real, aggregate, callback, handle, bytes, values };

template <class T>
constexpr Kind kindOf() {
    if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_function_v<P>) return Kind::callback;
        else if constexpr (std::is_void_v<P>) return Kind::bytes;
        else if constexpr (!IsComplete<P>::value) return Kind::handle;
        else if constexpr (sizeof(P) == 1 && (std::is_integral_v<P> || std::is_enum_v<P>) && !std::is_same_v<P, bool>)
            return Kind::bytes;
        else return Kind::values;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return Kind::integer;
    } else if constexpr (std::is_floating_point_v<T>) {
        return Kind::real;
    } else {
        return Kind::aggregate;
    }
}

inline std::string integerText(long double v) {
    if (v < 0) return std::to_string(static_cast<long long>(v));
    return std::to_string(static_cast<unsigned long long>(v));
}

// Integer choices of type I: the sane value first, then 0, 1, 2, -1 and the extremes.
template <class I>
std::vector<Choice> integerChoices(long double sane, Choice::Kind kind, const std::string& prefix) {
    using L = std::numeric_limits<I>;
    const long double lo = static_cast<long double>(L::min());
    const long double hi = static_cast<long double>(L::max());
    std::vector<long double> values{sane, 0, 1, 2, -1, lo, hi};
    std::vector<Choice> out;
    for (long double v : values) {
        if (v < lo || v > hi) continue;
        bool seen = false;
        for (const Choice& c : out) seen = seen || c.number == v;
        if (seen) continue;
        Choice c;
        c.kind = kind;
        c.number = v;
        c.label = prefix + integerText(v);
        out.push_back(c);
    }
    return out;
}

template <class T>
auto integerType() {
    if constexpr (std::is_enum_v<T>) return std::underlying_type_t<T>{};
    else if constexpr (std::is_same_v<T, bool>) return static_cast<unsigned char>(0);
    else return T{};
}

inline std::string longText() {
    std::string text;
    while (text.size() < kLongText) text += "hostile ";
    text.resize(kLongText);
    return text;
}

inline bool isTextIn(Kind kind, bool isConstChar, const Note& n) {
    if (kind != Kind::bytes) return false;
    if (n.room != nullptr && n.readsAtMost == nullptr) return false;
    if (n.text) return n.dir != Dir::out;
    return isConstChar && n.dir != Dir::out && n.dir != Dir::inout;
}

template <class T>
std::vector<Choice> choicesFor(const Note& n, const Fixture& f, std::string& problem) {
    constexpr Kind kind = kindOf<T>();
    std::vector<Choice> out;
    auto add = [&](Choice::Kind k, std::string label, long double number = 0) {
        Choice c;
        c.kind = k;
        c.label = std::move(label);
        c.number = number;
        out.push_back(std::move(c));
        return &out.back();
    };
    if constexpr (kind == Kind::integer) {
        using I = decltype(integerType<T>());
        if constexpr (std::is_same_v<T, bool>) {
            add(Choice::scalar, "true", 1);
            add(Choice::scalar, "false", 0);
        } else if (n.session) {
            for (const Fixture::Session& s : f.sessions) add(Choice::scalar, s.label, s.number);
            for (long double v : {0.0L, -1.0L, 7.0L, 51.0L, static_cast<long double>(std::numeric_limits<I>::min()),
                                  static_cast<long double>(std::numeric_limits<I>::max())}) {
                if (v < static_cast<long double>(std::numeric_limits<I>::min())) continue;
                bool seen = false;
                for (const Choice& c : out) seen = seen || c.number == v;
                if (!seen) add(Choice::scalar, integerText(v), v);
            }
        } else {
            out = integerChoices<I>(n.hasExample ? n.exampleNumber : kSaneInteger, Choice::scalar, "");
        }
    } else if constexpr (kind == Kind::real) {
        for (long double v : {1.0L, 0.0L, -1.0L, static_cast<long double>(NAN), static_cast<long double>(INFINITY),
                              static_cast<long double>(-INFINITY), static_cast<long double>(std::numeric_limits<T>::max())})
            add(Choice::scalar, std::to_string(static_cast<double>(v)), v);
        out[0].label = "1.0";
    } else if constexpr (kind == Kind::aggregate) {
        add(Choice::value, "{}");
    } else if constexpr (kind == Kind::callback) {
        add(Choice::callback, "a function that does nothing");
    } else if constexpr (kind == Kind::handle) {
        const auto found = f.handles.find(std::type_index(typeid(T)));
        if (found != f.handles.end()) {
            for (size_t k = 0; k < found->second.size(); ++k) {
                Choice* c = add(Choice::handle, found->second[k].second);
                c->handleIndex = k;
            }
        }
    } else {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        constexpr bool isConst = std::is_const_v<std::remove_pointer_t<T>>;
        constexpr bool isConstChar = std::is_same_v<std::remove_pointer_t<T>, const char>;
        constexpr bool isTextPointer = std::is_pointer_v<P> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<P>>, char>;
        if ((isTextPointer && n.textList) || isTextIn(kind, isConstChar, n)) {
            add(Choice::text, "")->textValue = n.exampleText ? n.exampleText : kSaneText;
            add(Choice::text, "")->textValue = "";
            add(Choice::text, "")->textValue = longText();
        } else if (kind == Kind::bytes && n.room == nullptr && (n.line == 0 || std::is_void_v<P>)) {
            problem = "a byte buffer without a stated room (say \" *   <name>: out, room <n> bytes\")";
        } else if constexpr (kind == Kind::values && (std::is_integral_v<P> || std::is_enum_v<P>)) {
            using I = decltype(integerType<P>());
            if (n.room == nullptr && (n.dir == Dir::in || n.dir == Dir::inout || (n.dir == Dir::unset && isConst))) {
                // One integer that the function reads: it takes every integer choice.
                if constexpr (std::is_same_v<P, bool>) {
                    add(Choice::block, "-> true", 1);
                } else {
                    out = integerChoices<I>(n.hasExample ? n.exampleNumber : kSaneInteger, Choice::block, "-> ");
                }
            } else {
                add(Choice::block, "");
            }
        } else {
            add(Choice::block, "");
        }
    }
    if constexpr (std::is_pointer_v<T>) {
        if (!n.notNull) add(Choice::null, "null");
    }
    return out;
}

// Bytes a pointer choice needs; 0 for scalars; -1 when too big to allocate.
template <class T>
double roomFor(const Choice& c, const Note& n, const Args& a) {
    if constexpr (!std::is_pointer_v<T>) {
        return 0;
    } else {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        double room = 0;
        if (c.kind == Choice::text) {
            room = static_cast<double>(c.textValue.size() + 1);
            if (n.readsAtMost != nullptr) {
                const double most = n.readsAtMost(a);
                if (most > 0) room = most;
            }
        } else if (c.kind == Choice::block) {
            if (n.room != nullptr) {
                room = n.room(a);
                if constexpr (IsComplete<P>::value && !std::is_void_v<P>) {
                    if (n.roomInValues) room *= static_cast<double>(sizeof(P));
                }
            } else if constexpr (IsComplete<P>::value && !std::is_void_v<P>) {
                room = static_cast<double>(sizeof(P));
            }
            if (!(room > 0)) room = 0;  // a negative or NaN count: a buffer of no bytes
        } else {
            return 0;
        }
        return room >= kRoomLimit ? -1 : std::floor(room);
    }
}

template <class T>
T make(const Choice& c, [[maybe_unused]] const Note& n, [[maybe_unused]] size_t room,
       [[maybe_unused]] const Fixture& f, void*& block) {
    block = nullptr;
    if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        switch (c.kind) {
        case Choice::null:
            return nullptr;
        case Choice::callback:
            if constexpr (std::is_function_v<P>) return &Noop<P>::call;
            return nullptr;
        case Choice::handle:
            return reinterpret_cast<T>(f.handles.at(std::type_index(typeid(T))).at(c.handleIndex).first);
        case Choice::text: {
            if constexpr (std::is_pointer_v<P>) {  // a list of one text and its null pointer
                char* text = static_cast<char*>(std::malloc(c.textValue.size() + 1));
                std::memcpy(text, c.textValue.c_str(), c.textValue.size() + 1);
                char** list = static_cast<char**>(std::malloc(2 * sizeof(char*)));
                list[0] = text;
                list[1] = nullptr;
                block = list;
                return static_cast<T>(static_cast<void*>(list));
            }
            char* text = static_cast<char*>(std::malloc(room == 0 ? 1 : room));
            if (room > c.textValue.size()) {
                std::memcpy(text, c.textValue.c_str(), c.textValue.size() + 1);
            } else {  // read at most room characters: no terminator within them
                std::memset(text, 'A', room);
                std::memcpy(text, c.textValue.data(), std::min(room, c.textValue.size()));
            }
            block = text;
            return reinterpret_cast<T>(text);
        }
        default: {
            unsigned char* bytes = static_cast<unsigned char*>(std::malloc(room));
            const bool out = n.dir == Dir::out ||
                             (n.dir == Dir::unset && !std::is_const_v<std::remove_pointer_t<T>>);
            std::memset(bytes, out ? kOutFill : kInFill, room);
            if (n.text && n.dir == Dir::inout && room > 0) bytes[0] = 0;  // an empty text on entry
            if constexpr (IsComplete<P>::value && (std::is_integral_v<P> || std::is_enum_v<P>)) {
                if (c.label.rfind("-> ", 0) == 0 && room >= sizeof(P)) {
                    using I = decltype(integerType<P>());
                    const I value = static_cast<I>(c.number);
                    std::memcpy(bytes, &value, sizeof value);
                }
            }
            block = bytes;
            return reinterpret_cast<T>(bytes);
        }
        }
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using I = decltype(integerType<T>());
        return static_cast<T>(static_cast<I>(c.number));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(c.number);
    } else {
        return T{};
    }
}

// Gives back what make() allocated for one argument.
template <class T>
void release(const Choice& c, void* block) {
    if (block == nullptr) return;
    if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_pointer_v<P>) {
            if (c.kind == Choice::text) std::free(static_cast<char**>(block)[0]);  // a text list's text
        }
    }
    std::free(block);
}

// What an out text left behind: written into, it must end within its room.
inline std::string checkOutText(const Note& n, const Choice& c, const void* block, size_t room, const std::string& name) {
    if (!n.text || n.dir == Dir::in || c.kind != Choice::block || block == nullptr || room == 0) return "";
    const unsigned char* bytes = static_cast<const unsigned char*>(block);
    bool written = false;
    for (size_t k = 0; k < room && !written; ++k) written = bytes[k] != kOutFill && bytes[k] != kInFill;
    if (!written || std::memchr(bytes, 0, room) != nullptr) return "";
    return name + ": a text written without its terminator inside the room of " + std::to_string(room) + " bytes";
}

template <class T>
long double countOf(const Choice& c) {
    if constexpr (std::is_pointer_v<T>) return c.kind == Choice::block ? c.number : 0;
    else return c.number;
}

template <class R, class... Ps, size_t... I>
Function describeWith(R (*fn)(Ps...), std::string name, std::string header, int line,
                      std::vector<std::string> params, std::vector<Note> notes, std::index_sequence<I...>) {
    Function f;
    f.name = std::move(name);
    f.header = std::move(header);
    f.line = line;
    f.params = std::move(params);
    f.notes = std::move(notes);
    const std::vector<Note> n = f.notes;
    const std::vector<std::string> names = f.params;
    f.choices = [n, names](const Fixture& fixture) {
        std::vector<std::vector<Choice>> all;
        (all.push_back([&] {
             std::string problem;
             auto c = choicesFor<Ps>(n[I], fixture, problem);
             (void)problem;
             return c;
         }()),
         ...);
        return all;
    };
    std::string problem;
    (([&] {
         Fixture none;
         choicesFor<Ps>(n[I], none, problem);
         if (!problem.empty()) f.problems.push_back(names[I] + ": " + problem);
         problem.clear();
     }()),
     ...);
    f.rooms = [n](const std::vector<const Choice*>& picked) {
        const Args a({countOf<Ps>(*picked[I])...});
        return std::vector<double>{roomFor<Ps>(*picked[I], n[I], a)...};
    };
    f.call = [fn, n, names](const Fixture& fixture, const std::vector<const Choice*>& picked,
                            const std::vector<double>& rooms) -> std::string {
        std::vector<void*> blocks(sizeof...(Ps) + 1, nullptr);
        std::tuple<Ps...> args{make<Ps>(*picked[I], n[I], static_cast<size_t>(rooms[I]), fixture, blocks[I])...};
        if constexpr (std::is_same_v<R, const char*> || std::is_same_v<R, char*>) {
            R result = std::apply(fn, args);
            if (result != nullptr) (void)std::strlen(result);  // a text handed out must be readable
        } else {
            std::apply(fn, args);
        }
        std::string wrong;
        ((wrong += checkOutText(n[I], *picked[I], blocks[I], static_cast<size_t>(rooms[I]), names[I])), ...);
        (release<Ps>(*picked[I], blocks[I]), ...);
        return wrong;
    };
    return f;
}

template <class R, class... Ps>
Function describe(R (*fn)(Ps...), const char* name, const char* header, int line,
                  std::vector<std::string> params, std::vector<Note> notes) {
    if (params.size() != sizeof...(Ps) || notes.size() != sizeof...(Ps)) {
        Function f;
        f.name = name;
        f.header = header;
        f.line = line;
        f.problems.push_back("the generator read a different number of parameters than the prototype has");
        return f;
    }
    return describeWith(fn, name, header, line, std::move(params), std::move(notes),
                        std::index_sequence_for<Ps...>{});
}

}  // namespace sweep

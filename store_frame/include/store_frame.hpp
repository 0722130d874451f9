#ifndef STORE_FRAME_HPP
#define STORE_FRAME_HPP

// The frame that every data store library of the station is built on: validity flags,
// the four message switches, the last-error text and the accessor families over them.
//
// A store library owns one StoreFrame object, made with its own module name and revision
// text, and describes each of its values once as a Value, Bytes, Text or Table below. Each
// exported accessor then stands under its own full name as one line that hands STORE_HERE
// (the accessor's name and line), the value and the caller's arguments to the matching
// StoreFrame member; every refusal passes its own reason text. The frame is header only and
// every library that includes it gets its own private copy of it: the switches and the
// last-error text of one store are never those of another.
//
// How a store uses it (the SIM-lock store, for instance):
//
//   // CMake: station_add_shared_library(Perlund SOURCES ... PRIVATE_LINKS store_frame)
//   StoreFrame& perlund() { static StoreFrame frame{"Perlund", "1.00"}; return frame; }
//   Table<int32_t, 25> mcc{"iMcc"};
//   Bytes<1024> encBlock1{"pucEncBlock1"};
//
//   void Perlund_MsgVarInit(char on) { perlund().setVarInit(on); }         // and the other three
//   void SimGet_LastErrorMsg(char* b, int32_t n) { perlund().copyLastError(b, n); }
//   int32_t Sim_revisionQuery(char* b) { return perlund().copyRevision(STORE_HERE, b); }
//   int32_t SimPut_Mcc(int32_t i, int32_t v) { return perlund().putElement(STORE_HERE, mcc, i, v); }
//   int32_t SimGet_Field(int32_t i, int32_t* m, ...) {
//       return perlund().getElements(STORE_HERE, i, into(mcc, m), ...); }
//   int32_t SimPut_EncBlock1(const uint8_t* d, int32_t n) {
//       return perlund().putFront(STORE_HERE, encBlock1, d, n, "Arraysize to big"); }
//
// Its public C header defines STORE_ERROR itself (-2147483648, the value of kStoreError).

#include "ui_popup.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace station::store {

// The result of an accessor that refuses its arguments.
inline constexpr int32_t kStoreError = INT32_MIN;
// A validity flag holds this once its value has been put.
inline constexpr uint8_t kValidFlag = 'L';
// Room of the last-error text and of a message-box text, terminator included.
inline constexpr std::size_t kTextSize = 512;

// Reasons that several accessors share.
inline constexpr const char* kIndexTooLarge = "Index too large";
inline constexpr const char* kIndexBelowZero = "Index < zero";
inline constexpr const char* kSizeTooLarge = "Arraysize too large";
inline constexpr const char* kSizeTooSmall = "Arraysize too small";
inline constexpr const char* kSizeBelowZero = "Arraysize < zero";
inline constexpr const char* kNullPointer = "Null pointer";

// Where a refusal comes from: the exported accessor's name and a source line.
struct CallSite {
    const char* operation;
    int line;
};

#define STORE_HERE (::station::store::CallSite{__func__, __LINE__})

// The two forms of the last-error prefix; one accessor writes a single blank.
enum class Prefix { twoBlanks, oneBlank };

// One value with one flag. Several values put together under one flag are one Value whose
// T is an array or a struct.
template <typename T>
struct Value {
    const char* name;
    T value{};
    uint8_t flag = 0;
};

// A block of N bytes and a text of N characters (no terminator kept), each under one flag.
template <std::size_t N>
using Bytes = Value<std::array<uint8_t, N>>;
template <std::size_t N>
using Text = Value<std::array<char, N>>;

// N elements, each with its own flag. The elements live on the heap so that large tables do
// not take room in the library file.
template <typename T, std::size_t N>
struct Table {
    explicit Table(const char* tableName) : name(tableName), values(N), flags(N) {}
    const char* name;
    std::vector<T> values;
    std::vector<uint8_t> flags;
};

// Where one element of a combined Get goes.
template <typename T, std::size_t N>
struct Receiver {
    const Table<T, N>& table;
    T* out;
};
template <typename T, std::size_t N>
Receiver<T, N> into(const Table<T, N>& table, T* out) {
    return {table, out};
}

class StoreFrame {
public:
    constexpr StoreFrame(const char* moduleName, const char* revisionText)
        : module_(moduleName), revision_(revisionText) {}
    StoreFrame(const StoreFrame&) = delete;
    StoreFrame& operator=(const StoreFrame&) = delete;

    const char* module() const { return module_; }

    // The four message switches, each on while nonzero.
    void setVarInit(char on) { varInit_ = on; }
    void setVarCheck(char on) { varCheck_ = on; }
    void setArrayInit(char on) { arrayInit_ = on; }
    void setArrayCheck(char on) { arrayCheck_ = on; }

    // --- last-error text -------------------------------------------------------------------

    // Writes "[<module>,  Line:<line>]:<operation>(), <reason>" and gives the failure result.
    int32_t refuse(CallSite site, const char* reason, Prefix prefix = Prefix::twoBlanks) {
        const char* gap = prefix == Prefix::twoBlanks ? "  " : " ";
        std::snprintf(lastError_.data(), lastError_.size(), "[%s,%sLine:%d]:%s(), %s", module_, gap,
                      site.line, site.operation, reason);
        return kStoreError;
    }

    // Writes "[<module>,  Line:<line>]:<operation><tail>", for the texts of a form of their own.
    int32_t refuseWithTail(CallSite site, const char* tail) {
        std::snprintf(lastError_.data(), lastError_.size(), "[%s,  Line:%d]:%s%s", module_,
                      site.line, site.operation, tail);
        return kStoreError;
    }

    const char* lastError() const { return lastError_.data(); }

    // Copies at most size - 1 characters (size capped at the text's room) and a NUL.
    // A null buffer or a size below 1 leaves the buffer alone.
    void copyLastError(char* buffer, int32_t size) const {
        if (buffer == nullptr || size < 1) return;
        const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(size), kTextSize);
        const std::size_t length = strnlen(lastError_.data(), room - 1);
        std::memcpy(buffer, lastError_.data(), length);
        buffer[length] = '\0';
    }

    // Copies the revision text with its NUL; a null buffer is refused.
    int32_t copyRevision(CallSite site, char* buffer) {
        if (buffer == nullptr) return refuse(site, kNullPointer);
        std::memcpy(buffer, revision_, std::strlen(revision_) + 1);
        return 0;
    }

    // Tests an index against a table of count elements, writing the refusal when it fails.
    bool indexFits(CallSite site, int32_t index, std::size_t count) {
        if (index >= 0 && static_cast<std::size_t>(index) >= count) {
            refuse(site, kIndexTooLarge);
            return false;
        }
        if (index < 0) {
            refuse(site, kIndexBelowZero);
            return false;
        }
        return true;
    }

    // --- validity flags and message boxes --------------------------------------------------

    void markPut(uint8_t& flag, const char* name) {
        flag = kValidFlag;
        if (varInit_ == 0) return;
        MessageText text{};
        std::snprintf(text.data(), text.size(), "%s is defined !!", name);
        MessagePopup("Var Init", text.data());
    }
    void markElementPut(uint8_t& flag, const char* name, int32_t shownIndex) {
        flag = kValidFlag;
        if (arrayInit_ == 0) return;
        MessageText text{};
        std::snprintf(text.data(), text.size(), "%s[%d] is defined !!", name, shownIndex);
        MessagePopup("Var Init", text.data());
    }
    void checkValue(uint8_t flag, const char* name) {
        if (varCheck_ == 0 || flag == kValidFlag) return;
        MessageText text{};
        std::snprintf(text.data(), text.size(), "%s is not valid !!", name);
        MessagePopup("Var Init Error", text.data());
    }
    void checkElement(uint8_t flag, const char* name, int32_t shownIndex) {
        if (arrayCheck_ == 0 || flag == kValidFlag) return;
        MessageText text{};
        std::snprintf(text.data(), text.size(), "%s[%d] is not valid !!", name, shownIndex);
        MessagePopup("Array Init Error", text.data());
    }

    // A message box whatever the switches say, titled "Error: <module>".
    void showError(const char* text) {
        MessageText title{};
        std::snprintf(title.data(), title.size(), "Error: %s", module_);
        MessagePopup(title.data(), text);
    }

    // --- single values ---------------------------------------------------------------------

    template <typename T>
    void put(Value<T>& v, const T& x) {
        markPut(v.flag, v.name);
        v.value = x;
    }
    template <typename T>
    T get(const Value<T>& v) {
        checkValue(v.flag, v.name);
        return v.value;
    }
    // The check and the copy of one value of a Get that hands out several; a null receiver
    // gets nothing.
    template <typename T, typename Out>
    void handOut(uint8_t flag, const char* name, const T& value, Out* out) {
        checkValue(flag, name);
        if (out != nullptr) *out = value;
    }
    template <typename T>
    void handOut(const Value<T>& v, T* out) {
        handOut(v.flag, v.name, v.value, out);
    }

    // --- table elements --------------------------------------------------------------------

    // Put without a result: an index outside the table leaves the table alone and only
    // writes the last-error text.
    template <typename T, std::size_t N>
    void setElement(CallSite site, Table<T, N>& t, int32_t index, const T& x) {
        if (indexFits(site, index, N)) storeElement(t, index, x, index);
    }
    // Put with a result.
    template <typename T, std::size_t N>
    int32_t putElement(CallSite site, Table<T, N>& t, int32_t index, const T& x) {
        if (!indexFits(site, index, N)) return kStoreError;
        storeElement(t, index, x, index);
        return 0;
    }
    // Stores element index, whose message boxes show shownIndex; the index is known to fit.
    template <typename T, std::size_t N>
    void storeElement(Table<T, N>& t, int32_t index, const T& x, int32_t shownIndex) {
        const auto i = static_cast<std::size_t>(index);
        markElementPut(t.flags[i], t.name, shownIndex);
        t.values[i] = x;
    }
    template <typename T, std::size_t N>
    void handOutElement(const Table<T, N>& t, int32_t index, T* out, int32_t shownIndex) {
        const auto i = static_cast<std::size_t>(index);
        checkElement(t.flags[i], t.name, shownIndex);
        if (out != nullptr) *out = t.values[i];
    }
    // A Get of one element from each of several tables of the same size, in the order given.
    template <std::size_t N, typename... T>
    int32_t getElements(CallSite site, int32_t index, Receiver<T, N>... receivers) {
        if (!indexFits(site, index, N)) return kStoreError;
        (handOutElement(receivers.table, index, receivers.out, index), ...);
        return 0;
    }

    // Elements numbered from 1 (the devices under test, say): number n is element n - 1 and
    // the message boxes show n. A number outside 1 to N is refused with outOfRange, the
    // accessor's own text, written with the given prefix.
    template <typename T, std::size_t N>
    int32_t putNumbered(CallSite site, Table<T, N>& t, int32_t number, const T& x,
                        const char* outOfRange, Prefix prefix = Prefix::twoBlanks) {
        if (!numberFits(number, N)) return refuse(site, outOfRange, prefix);
        storeElement(t, number - 1, x, number);
        return 0;
    }
    template <typename T, std::size_t N>
    int32_t getNumbered(CallSite site, const Table<T, N>& t, int32_t number, T* out,
                        const char* outOfRange) {
        if (!numberFits(number, N)) return refuse(site, outOfRange);
        handOutElement(t, number - 1, out, number);
        return 0;
    }
    static bool numberFits(int32_t number, std::size_t count) {
        return number >= 1 && static_cast<std::size_t>(number) <= count;
    }

    // --- fixed-size byte and character fields ------------------------------------------------

    // Put of a field of N bytes that must be given whole: fewer than N bytes are refused,
    // exactly N are copied.
    template <std::size_t N>
    int32_t putWhole(CallSite site, Value<std::array<uint8_t, N>>& v, const uint8_t* data,
                     int32_t size, const char* tooSmall) {
        if (size < static_cast<int32_t>(N)) return refuse(site, tooSmall);
        if (data == nullptr) return refuse(site, kNullPointer);
        markPut(v.flag, v.name);
        std::memcpy(v.value.data(), data, N);
        return 0;
    }
    // Get of a whole field of N bytes or characters into a buffer of at least N.
    template <typename Byte, std::size_t N>
    int32_t getWhole(CallSite site, const Value<std::array<Byte, N>>& v, Byte* buffer,
                     int32_t size, const char* tooSmall) {
        if (size < static_cast<int32_t>(N)) return refuse(site, tooSmall);
        if (buffer == nullptr) return refuse(site, kNullPointer);
        checkValue(v.flag, v.name);
        std::memcpy(buffer, v.value.data(), N);
        return 0;
    }
    // Put of the first count bytes or characters of a field of N; the rest keep their contents.
    // A count of 0 copies nothing but marks the field as put. A count above N is refused with
    // tooLarge, the accessor's own text (kSizeTooLarge is one of them).
    template <typename Byte, std::size_t N>
    int32_t putFront(CallSite site, Value<std::array<Byte, N>>& v, const Byte* data, int32_t count,
                     const char* tooLarge) {
        if (!frontFits(site, data, count, N, tooLarge)) return kStoreError;
        markPut(v.flag, v.name);
        std::copy_n(data, count, v.value.begin());
        return 0;
    }
    // Get of the first count bytes or characters of a field of N into a buffer of count.
    template <typename Byte, std::size_t N>
    int32_t getFront(CallSite site, const Value<std::array<Byte, N>>& v, Byte* buffer,
                     int32_t count, const char* tooLarge) {
        if (!frontFits<Byte>(site, buffer, count, N, tooLarge)) return kStoreError;
        checkValue(v.flag, v.name);
        std::copy_n(v.value.begin(), count, buffer);
        return 0;
    }
    // Put of the first count bytes of element index of a table of fields of M bytes; the
    // rest of the element keeps its contents.
    template <typename Byte, std::size_t M, std::size_t N>
    int32_t putElementFront(CallSite site, Table<std::array<Byte, M>, N>& t, int32_t index,
                            const Byte* data, int32_t count, const char* tooLarge) {
        if (!indexFits(site, index, N)) return kStoreError;
        if (!frontFits(site, data, count, M, tooLarge)) return kStoreError;
        const auto i = static_cast<std::size_t>(index);
        markElementPut(t.flags[i], t.name, index);
        std::copy_n(data, count, t.values[i].begin());
        return 0;
    }
    // Tests the count and the buffer of a copy to or from the front of a field of capacity
    // bytes: a count above capacity is refused with tooLarge, a negative count and a null
    // buffer with a count above 0 with the frame's own texts.
    template <typename Byte>
    bool frontFits(CallSite site, const Byte* data, int32_t count, std::size_t capacity,
                   const char* tooLarge) {
        if (count > 0 && static_cast<std::size_t>(count) > capacity) {
            refuse(site, tooLarge);
            return false;
        }
        if (count < 0) {
            refuse(site, kSizeBelowZero);
            return false;
        }
        if (data == nullptr && count > 0) {
            refuse(site, kNullPointer);
            return false;
        }
        return true;
    }

private:
    using MessageText = std::array<char, kTextSize>;

    const char* module_;
    const char* revision_;
    char varInit_ = 0;
    char varCheck_ = 1;
    char arrayInit_ = 0;
    char arrayCheck_ = 1;
    MessageText lastError_{};
};

}  // namespace station::store

#endif

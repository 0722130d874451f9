#ifndef STATION_VISA_ATTRIBUTES_HPP
#define STATION_VISA_ATTRIBUTES_HPP

#include "visa.h"

#include <cstdint>

namespace station::visa {

// An attribute id with its name, the size of the value that viGetAttribute writes, whether
// only a port session has it, and its value when a session opens.
struct AttributeInfo {
    ViAttr id;
    const char* name;
    unsigned width;
    bool portOnly;
    bool readOnly;
    std::uint64_t initial;
};

// nullptr for an id that this library does not know.
const AttributeInfo* findAttribute(ViAttr id);

// The attribute id that stores a value: the 32-bit view of the user data shares its store.
constexpr ViAttr attributeStoreKey(ViAttr id) { return id == VI_ATTR_USER_DATA_32 ? VI_ATTR_USER_DATA_64 : id; }

// Writes value into out with the attribute's width.
void storeAttributeValue(const AttributeInfo& attribute, std::uint64_t value, void* out);

// The value for an attribute of at most 32 bits: a value that fits, or the sign extension
// of a negative 32-bit value, is taken with its low 32 bits; false for any other value.
bool narrowAttributeValue(const AttributeInfo& attribute, ViAttrState given, std::uint64_t& value);

}  // namespace station::visa

#endif

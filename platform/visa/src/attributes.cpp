/*
 * Describes each attribute the library knows in one table and converts values between the caller's
 * form and the stored one. viSetAttribute finds the row for an id and narrows the given value to
 * that row's width before storing it. viGetAttribute finds the same row and writes the stored
 * value out at that width, so the table's width governs both directions.
 */
#include "attributes.hpp"

#include <cstring>

namespace station::visa {

namespace {

// One row per id, searched front to back; the two user data rows differ only in width, and both
// read and write one stored value.
constexpr AttributeInfo kAttributes[] = {
    {VI_ATTR_USER_DATA_32, "VI_ATTR_USER_DATA_32", 4, false, false, 0},
    {VI_ATTR_USER_DATA_64, "VI_ATTR_USER_DATA", 8, false, false, 0},
    {VI_ATTR_RM_SESSION, "VI_ATTR_RM_SESSION", 4, false, true, 0},
    {VI_ATTR_TMO_VALUE, "VI_ATTR_TMO_VALUE", 4, true, false, 2000},
    {VI_ATTR_TERMCHAR, "VI_ATTR_TERMCHAR", 1, true, false, 0x0A},
    {VI_ATTR_TERMCHAR_EN, "VI_ATTR_TERMCHAR_EN", 2, true, false, VI_FALSE},
    {VI_ATTR_ASRL_BAUD, "VI_ATTR_ASRL_BAUD", 4, true, false, 9600},
    {VI_ATTR_ASRL_DATA_BITS, "VI_ATTR_ASRL_DATA_BITS", 2, true, false, 8},
    {VI_ATTR_ASRL_PARITY, "VI_ATTR_ASRL_PARITY", 2, true, false, VI_ASRL_PAR_NONE},
    {VI_ATTR_ASRL_STOP_BITS, "VI_ATTR_ASRL_STOP_BITS", 2, true, false, VI_ASRL_STOP_ONE},
    {VI_ATTR_ASRL_FLOW_CNTRL, "VI_ATTR_ASRL_FLOW_CNTRL", 2, true, false, VI_ASRL_FLOW_NONE},
    {VI_ATTR_ASRL_END_IN, "VI_ATTR_ASRL_END_IN", 2, true, false, VI_ASRL_END_TERMCHAR},
    {VI_ATTR_ASRL_END_OUT, "VI_ATTR_ASRL_END_OUT", 2, true, false, VI_ASRL_END_NONE},
    {VI_ATTR_RD_BUF_OPER_MODE, "VI_ATTR_RD_BUF_OPER_MODE", 2, true, false, VI_FLUSH_ON_ACCESS},
    {VI_ATTR_WR_BUF_OPER_MODE, "VI_ATTR_WR_BUF_OPER_MODE", 2, true, false, VI_FLUSH_WHEN_FULL},
};

}  // namespace

const AttributeInfo* findAttribute(ViAttr id) {
    for (const AttributeInfo& attribute : kAttributes) {
        if (attribute.id == id) return &attribute;
    }
    return nullptr;
}

void storeAttributeValue(const AttributeInfo& attribute, std::uint64_t value, void* out) {
    // Width 8, and any width not listed, takes the default branch and writes all eight bytes;
    // narrower cases keep the low bytes, so the 32-bit user data reads 5 after 0x100000005 was
    // stored.
    switch (attribute.width) {
    case 1: {
        const auto narrow = static_cast<std::uint8_t>(value);
        std::memcpy(out, &narrow, sizeof narrow);
        break;
    }
    case 2: {
        const auto narrow = static_cast<std::uint16_t>(value);
        std::memcpy(out, &narrow, sizeof narrow);
        break;
    }
    case 4: {
        const auto narrow = static_cast<std::uint32_t>(value);
        std::memcpy(out, &narrow, sizeof narrow);
        break;
    }
    default:
        std::memcpy(out, &value, sizeof value);
        break;
    }
}

bool narrowAttributeValue(const AttributeInfo& attribute, ViAttrState given, std::uint64_t& value) {
    const auto wide = static_cast<std::uint64_t>(given);
    if (attribute.width >= 8) {
        value = wide;
        return true;
    }
    const bool fits = wide <= 0xFFFFFFFFu;
    // A negative value sign-extended to 64 bits has bits 31 to 63 all set: -1 becomes 0xFFFFFFFF,
    // taken for width 4 but refused for width 2, as is 70000.
    const bool signExtended = (wide >> 31) == 0x1FFFFFFFFu;
    if (!fits && !signExtended) return false;
    value = wide & 0xFFFFFFFFu;
    return attribute.width == 4 || value < (std::uint64_t{1} << (8 * attribute.width));
}

}  // namespace station::visa

/*
 * Pins down two parsers. ParseKeyNumber takes a signed decimal value or an unsigned hexadecimal
 * value with a lower-case 0x. ParseBlockNumber takes only signed decimal after leading blanks.
 * Both stop at the first other character, clamp out-of-range values to INT32_MAX or INT32_MIN, and
 * give 0 when no digit follows.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "map_file_numbers.hpp"

namespace mapfile {
namespace {

struct NumberCase {
    std::string_view text;
    int32_t value;
};

TEST(MapFileNumbers, KeyValues) {
    const NumberCase cases[] = {
        {"53", 53},
        {"+53", 53},
        {"-53", -53},
        {"53abc", 53},
        {"007", 7},
        {"0x35", 0x35},
        {"0xfF", 0xFF},
        {"000x10", 0x10},          // zeros are dropped while two lead
        {"0X35", 0},               // an upper-case X is no hexadecimal prefix
        {"-0x35", 0},              // nor does a hexadecimal value take a sign
        {"0x", 0},
        {"0x7FFFFFFF", INT32_MAX},
        {"0x80000000", INT32_MAX},
        {"0xFFFFFFFFFFFF", INT32_MAX},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-2147483649", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"-", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseKeyNumber(c.text), c.value) << c.text;
    }
}

TEST(MapFileNumbers, BlockNumbers) {
    const NumberCase cases[] = {
        {"7]", 7},     {"  7 ]", 7},  {"\t-3]", -3},       {"+4]", 4},
        {"abc]", 0},   {"]", 0},      {"- 3]", 0},         {"12x]", 12},
        {"0x10]", 0},  {"99999999999]", INT32_MAX},         {"-99999999999]", INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseBlockNumber(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace mapfile

#ifndef KESTRUN_CORE_TABLES_HPP
#define KESTRUN_CORE_TABLES_HPP

// Tables of the simulated phone (ramps, key values, gain tables, lists) that tests preload
// by name with KestrunSim_PreloadTable and read back with KestrunSim_ReadTable. An area
// registers each of its tables next to its functions: the member of the phone that holds
// it, the range of its values and, for a table of variable length, its longest length:
//
//   const PhoneTable cpuId("CpuId", [](Phone& p) -> auto& { return p.identity.cpuId; }, 0, 0xFF, 255);
//
// A table held in a std::vector takes 0 to maxCount values; one in a std::array exactly
// its size. A reset gives every table back its value of the phone profile.

#include "kestrun_model.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kestrun {

inline constexpr int32_t kTableWrongCount = -2;
inline constexpr int32_t kTableOutOfRange = -3;

struct TableAccess {
    // Replaces the table with values: 0, kTableWrongCount or kTableOutOfRange (unchanged).
    std::function<int32_t(Phone&, std::span<const int32_t>)> load;
    std::function<std::vector<int32_t>(Phone&)> read;
};

void registerTable(const char* name, TableAccess access);
// The table of that name; null for an unknown name.
const TableAccess* findTable(std::string_view name);

struct PhoneTable {
    template <class Field>
    PhoneTable(const char* name, Field field, int64_t min, int64_t max, size_t maxCount = 0) {
        using Table = std::remove_reference_t<decltype(field(std::declval<Phone&>()))>;
        using Value = typename Table::value_type;
        TableAccess access;
        access.load = [=](Phone& phone, std::span<const int32_t> values) {
            Table& table = field(phone);
            constexpr bool resizable = requires { table.resize(size_t{0}); };
            if (resizable ? values.size() > maxCount : values.size() != table.size()) return kTableWrongCount;
            if (!std::all_of(values.begin(), values.end(), [&](int32_t v) { return v >= min && v <= max; }))
                return kTableOutOfRange;
            if constexpr (resizable) table.resize(values.size());
            std::transform(values.begin(), values.end(), table.begin(), [](int32_t v) { return static_cast<Value>(v); });
            return 0;
        };
        access.read = [=](Phone& phone) {
            const Table& table = field(phone);
            return std::vector<int32_t>(table.begin(), table.end());
        };
        registerTable(name, std::move(access));
    }
};

}  // namespace kestrun

#endif

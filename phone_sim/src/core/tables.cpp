/*
 * Keeps every registered table in one process-wide map by name and lets tests load or read a table
 * through its stored functions. The C entry points look the name up, then call load or read on the
 * shared phone model.
 */
#include "core/tables.hpp"

#include "core/model.hpp"
#include "kestrun_control.h"

#include <algorithm>
#include <map>
#include <string>

namespace kestrun {
namespace {

std::map<std::string, TableAccess, std::less<>>& tables() {
    static auto* byName = new std::map<std::string, TableAccess, std::less<>>;  // outlives every caller
    return *byName;
}

}  // namespace

// operator[] means registering a name twice keeps only the later access.
void registerTable(const char* name, TableAccess access) { tables()[name] = std::move(access); }

const TableAccess* findTable(std::string_view name) {
    const auto it = tables().find(name);
    return it == tables().end() ? nullptr : &it->second;
}

}  // namespace kestrun

using namespace kestrun;

extern "C" int32_t KestrunSim_PreloadTable(const char* name, const int32_t* values, uint32_t count) {
    const TableAccess* table = name != nullptr ? findTable(name) : nullptr;
    // A null values pointer is accepted only with count 0, which loads an empty table; otherwise
    // it is rejected before the span is built.
    if (table == nullptr || (values == nullptr && count != 0)) return -1;
    // Returns 0, kTableWrongCount or kTableOutOfRange from the table's own load.
    return table->load(model(), std::span<const int32_t>(values, count));
}

extern "C" int32_t KestrunSim_ReadTable(const char* name, int32_t* values, uint32_t room) {
    const TableAccess* table = name != nullptr ? findTable(name) : nullptr;
    if (table == nullptr) return -1;
    const std::vector<int32_t> all = table->read(model());
    // Copies at most room values but returns the full count. A caller can pass null or a small
    // room first to learn how much space it needs.
    if (values != nullptr) std::copy_n(all.begin(), std::min<size_t>(room, all.size()), values);
    return static_cast<int32_t>(all.size());
}

// The groups of phone models that the family tables use are the groups that the public header
// names for callers, model by model.

#include "mob_enum.h"
#include "family/phone_models.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

using namespace ::halvar::model;

// The groups that halvar_mobile_type.h lists model by model, by the name it gives them.
std::map<std::string, std::vector<std::string>> listedGroups() {
    // If the header cannot be opened, text stays empty and no groups come back, so the name
    // comparison in the test fails instead of the test passing on nothing.
    std::ifstream header(HALVAR_PUBLIC_HEADER_DIR "/halvar_mobile_type.h");
    const std::string text{std::istreambuf_iterator<char>(header), std::istreambuf_iterator<char>()};
    // regex_match has to cover the whole line: leading spaces, a name of letters, digits and
    // spaces, " models: ", then upper-case names split by ", ". For example "   F84 Durvix models:
    // AB1, CD2" gives the name "F84 Durvix" and the list "AB1, CD2". Any trailing character, a
    // carriage return included, makes the line not match.
    static const std::regex groupLine(R"( +([A-Za-z0-9 ]+) models: ([A-Z0-9_]+(?:, [A-Z0-9_]+)*))");
    std::map<std::string, std::vector<std::string>> groups;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, groupLine)) continue;
        std::vector<std::string> models;
        std::istringstream list(match[2].str());
        // Skipping white space before each getline drops the blank after each comma, so "AB1, CD2"
        // yields "AB1" and "CD2".
        for (std::string model; std::getline(list >> std::ws, model, ',');) models.push_back(model);
        // If a later line has the same name, it replaces the earlier list.
        groups[match[1].str()] = models;
    }
    return groups;
}

// If a name fails the lookup, the expectation fails and whatever type then holds (-1 unless
// written) goes into the set. The set merges duplicates, so sizes are compared separately.
std::set<int32_t> typesOf(const std::vector<std::string>& models) {
    std::set<int32_t> types;
    for (const std::string& model : models) {
        int32_t type = -1;
        EXPECT_EQ(Mob_ZavGet_EZavMobileType(model.c_str(), &type), 0) << model;
        types.insert(type);
    }
    return types;
}

// Turning the group into a std::set drops order and repeats, so both sides compare as sets.
std::set<int32_t> typesOf(const TypeSet& group) { return {group.begin(), group.end()}; }

TEST(PhoneModelGroups, AreTheGroupsThatThePublicHeaderLists) {
    const std::map<std::string, TypeSet> groups{
        {"Q73", kQ73Models},           {"H73N", kH73NModels},         {"F84 Durvix", kF84DurvixModels},
        {"F84 Bright", kF84BrightModels}, {"Gvestra", kGvestraModels}, {"B96 Kvoren", kB96KvModels},
        {"B96 Zvelda", kB96ZvModels},  {"B97 Zvelda", kB97ZvModels},  {"Dzuvet", kB96DzModels},
        {"DR84", kDR84Models},
    };
    const auto listed = listedGroups();
    std::set<std::string> names;
    for (const auto& [name, models] : listed) names.insert(name);
    std::set<std::string> expected;
    for (const auto& [name, group] : groups) expected.insert(name);
    // Comparing the two sets of names shows groups missing from the header and extra ones.
    EXPECT_EQ(names, expected);
    for (const auto& [name, group] : groups) {
        // Skipping names the header lacks keeps at() from throwing; the name comparison has
        // already failed for them.
        if (!listed.contains(name)) continue;
        EXPECT_EQ(typesOf(listed.at(name)), typesOf(group)) << name;
        // When the type sets are equal but the sizes differ, one side holds a model twice.
        EXPECT_EQ(listed.at(name).size(), group.size()) << name << ": a model listed twice";
    }
}

// The two groups made of groups hold each model once.
TEST(PhoneModelGroups, JoinedGroupsHoldEachModelOnce) {
    // If a model sat in two of the joined groups, the set would be smaller than the group.
    for (const TypeSet& group : {kF84Models, kY96Models})
        EXPECT_EQ(typesOf(group).size(), group.size());
    EXPECT_EQ(kY96Models.size(), 22u);
}

}  // namespace
}  // namespace halvar::test

#pragma once

// The phone models by name, and the groups of models that the phone-family operations serve
// alike. Each constant is the mobile type of its name in the mobile-type table, found when the
// code is compiled; the groups are sets of those constants.
//
//   {kQ73Models + H73N, route}                     a group and one model more
//   {kDR84Models - DR84 - DR516 - OSTAVIA, route}    a group less three models
//
// The groups as callers read them stand in halvar_mobile_type.h; phone_models_test checks that
// both say the same.

#include "ops/mobile_type_common.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace halvar::model {

inline constexpr int32_t R73 = mobileType("R73");
inline constexpr int32_t D73 = mobileType("D73");
inline constexpr int32_t W73 = mobileType("W73");
inline constexpr int32_t H73N = mobileType("H73N");
inline constexpr int32_t J73 = mobileType("J73");
inline constexpr int32_t Z73 = mobileType("Z73");
inline constexpr int32_t GR73 = mobileType("GR73");
inline constexpr int32_t DR73 = mobileType("DR73");
inline constexpr int32_t F84PE_YBX = mobileType("F84PE_YBX");
inline constexpr int32_t F84PE_HIT = mobileType("F84PE_HIT");
inline constexpr int32_t F84D = mobileType("F84D");
inline constexpr int32_t T75 = mobileType("T75");
inline constexpr int32_t D84_YBX = mobileType("D84_YBX");
inline constexpr int32_t D84_HIT = mobileType("D84_HIT");
inline constexpr int32_t W84_YBX = mobileType("W84_YBX");
inline constexpr int32_t W84_HIT = mobileType("W84_HIT");
inline constexpr int32_t R84_HIT = mobileType("R84_HIT");
inline constexpr int32_t V79 = mobileType("V79");
inline constexpr int32_t B96KVOREN_HIT = mobileType("B96KVOREN_HIT");
inline constexpr int32_t B96KVOREN_YBX = mobileType("B96KVOREN_YBX");
inline constexpr int32_t B96ZVELDA_HIT = mobileType("B96ZVELDA_HIT");
inline constexpr int32_t B97KVOREN_HIT = mobileType("B97KVOREN_HIT");
inline constexpr int32_t DR84 = mobileType("DR84");
inline constexpr int32_t D85_HIT = mobileType("D85_HIT");
inline constexpr int32_t VR84 = mobileType("VR84");
inline constexpr int32_t VR82 = mobileType("VR82");
inline constexpr int32_t B96ZVELDA80_HIT = mobileType("B96ZVELDA80_HIT");
inline constexpr int32_t B96ZVELDA96_HIT = mobileType("B96ZVELDA96_HIT");
inline constexpr int32_t B96DZUVET_YBX = mobileType("B96DZUVET_YBX");
inline constexpr int32_t DR516 = mobileType("DR516");
inline constexpr int32_t B97ZVELDA_HIT = mobileType("B97ZVELDA_HIT");
inline constexpr int32_t B97DZUVET_YBX = mobileType("B97DZUVET_YBX");
inline constexpr int32_t F84_GVESTRA_TAIWAN = mobileType("F84_GVESTRA_TAIWAN");
inline constexpr int32_t V91 = mobileType("V91");
inline constexpr int32_t B96_Z0 = mobileType("B96_Z0");
inline constexpr int32_t B96_Z0A = mobileType("B96_Z0A");
inline constexpr int32_t B96_WEXOLA_HIT = mobileType("B96_WEXOLA_HIT");
inline constexpr int32_t B96_WEXOLA_YBX = mobileType("B96_WEXOLA_YBX");
inline constexpr int32_t GR73I_LUMEVA = mobileType("GR73I_LUMEVA");
inline constexpr int32_t MURVESSA = mobileType("MURVESSA");
inline constexpr int32_t GR84_NOSVIRA = mobileType("GR84_NOSVIRA");
inline constexpr int32_t B96_SORVENTA = mobileType("B96_SORVENTA");
inline constexpr int32_t B97_SORVENTA = mobileType("B97_SORVENTA");
inline constexpr int32_t OSTAVIA = mobileType("OSTAVIA");

// The mobile types that name phone models are 0 to OSTAVIA; the types after it name none.
inline constexpr int32_t kModelTypes = OSTAVIA + 1;

// A set of mobile types, as written: a list, one type, or sets joined (+) and taken away (-).
// It holds what it is given; a dispatch table that uses it checks the types (family_frame.hpp).
class TypeSet {
public:
    consteval TypeSet(std::initializer_list<int32_t> types) {
        for (const int32_t type : types) add(type);
    }
    consteval TypeSet(int32_t type) { add(type); }  // one model is a set of one

    constexpr const int32_t* begin() const { return types_.data(); }
    constexpr const int32_t* end() const { return types_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr bool contains(int32_t type) const {
        for (const int32_t held : *this)
            if (held == type) return true;
        return false;
    }

    // Both sets' types, this set's first.
    friend consteval TypeSet operator+(TypeSet set, const TypeSet& more) {
        for (const int32_t type : more) set.add(type);
        return set;
    }
    // The set without the types of fewer, each of which it must hold.
    friend consteval TypeSet operator-(const TypeSet& set, const TypeSet& fewer) {
        TypeSet rest{};
        for (const int32_t type : fewer)
            if (!set.contains(type)) throw "a set loses a type it does not hold";
        for (const int32_t type : set)
            if (!fewer.contains(type)) rest.add(type);
        return rest;
    }

private:
    consteval void add(int32_t type) {
        if (count_ == types_.size()) throw "a set lists more types than there are";
        types_[count_++] = type;
    }

    std::array<int32_t, kModelTypes> types_{};
    std::size_t count_ = 0;
};

// ---- The groups: the models that the family operations serve through one model's operations ----

// Y73 family.
inline constexpr TypeSet kQ73Models{R73, D73, W73};
inline constexpr TypeSet kH73NModels{H73N, J73, Z73, GR73, T75};

// Y84 family: the F84 models with a Durvix or a Bright (Hitachi) RF chip set, and the Gvestra
// models.
inline constexpr TypeSet kF84DurvixModels{DR73, F84PE_YBX, D84_YBX, W84_YBX};
inline constexpr TypeSet kF84BrightModels{F84PE_HIT, D84_HIT, W84_HIT};
inline constexpr TypeSet kF84Models = kF84DurvixModels + kF84BrightModels;
inline constexpr TypeSet kGvestraModels{R84_HIT, D85_HIT, V91};

// Y96 family: the Kvoren, Zvelda and Dzuvet models of the B96 and the B97, and the DR84 models.
inline constexpr TypeSet kB96KvModels{B96KVOREN_HIT, B96KVOREN_YBX, B96_WEXOLA_HIT, B96_WEXOLA_YBX};
inline constexpr TypeSet kB96ZvModels{B96ZVELDA_HIT, B96ZVELDA80_HIT, B96ZVELDA96_HIT, B96_Z0, B96_SORVENTA};
inline constexpr TypeSet kB97ZvModels{B97ZVELDA_HIT, B97_SORVENTA};
inline constexpr TypeSet kB96DzModels{B96DZUVET_YBX, B97DZUVET_YBX};
inline constexpr TypeSet kDR84Models{DR84, VR84, VR82, DR516, GR73I_LUMEVA, MURVESSA, GR84_NOSVIRA, OSTAVIA};
inline constexpr TypeSet kY96Models =
    kB96KvModels + B97KVOREN_HIT + kB96ZvModels + kB97ZvModels + kB96DzModels + kDR84Models;

}  // namespace halvar::model

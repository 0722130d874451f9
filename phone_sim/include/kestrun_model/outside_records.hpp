#ifndef KESTRUN_MODEL_OUTSIDE_RECORDS_HPP
#define KESTRUN_MODEL_OUTSIDE_RECORDS_HPP

// The records of the outside-driver interface that the model keeps are C structs without an
// operator==: the model compares them byte by byte, which holds only for records of integers
// without padding (checked below).

#include "kestrun_devices.h"
#include "kestrun_rx_calibration.h"
#include "kestrun_storage.h"
#include "kestrun_tx_power.h"

#include <cstring>
#include <type_traits>

template <class T>
inline constexpr bool kKestrunModelRecord = false;
template <>
inline constexpr bool kKestrunModelRecord<KestrunExitBlockInfo> = true;
template <>
inline constexpr bool kKestrunModelRecord<KestrunExitListEntry> = true;
template <>
inline constexpr bool kKestrunModelRecord<KestrunFfsIdentBlockInfo> = true;
template <>
inline constexpr bool kKestrunModelRecord<KestrunFfsIdentInfo> = true;
template <>
inline constexpr bool kKestrunModelRecord<KestrunPrechargeBlock> = true;
template <>
inline constexpr bool kKestrunModelRecord<KestrunGainDependenceList> = true;

template <class T>
    requires kKestrunModelRecord<T>
bool operator==(const T& a, const T& b) {
    static_assert(std::has_unique_object_representations_v<T>, "compare this record field by field");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

#endif

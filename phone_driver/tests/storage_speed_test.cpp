// Storage operations reach the phone only at its speed: a map written after the station
// alone changed its speed fails like any other operation, and succeeds once both sides run
// at the new speed.

#include "driver_fixture.hpp"
#include "halvar_link.h"
#include "halvar_storage.h"
#include "kestrun_storage_control.h"

#include <array>
#include <cstdint>

namespace halvar::test {
namespace {

class StorageSpeed : public DriverFixture {};

TEST_F(StorageSpeed, StorageFailsWhenOnlyTheStationChangedItsSpeed) {
    const int32_t s = openLinkedSession(0);
    const std::array<uint8_t, 4> bytes{1, 2, 3, 4};
    ASSERT_EQ(_Mob_WComConfigure(s, 115200, "t", 1), 0);
    EXPECT_EQ(_Mob_WWriteZinletBlock(s, 120, 4, 1, bytes.data(), "t", 2), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_WComGetLastError("t", 3), KESTRUN_ERR_NO_ANSWER);
    EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZINLET, nullptr, 0), 0);

    ASSERT_EQ(_Mob_WComConfigure(s, 57600, "t", 4), 0);
    ASSERT_EQ(_Mob_WMobileComConfigure(s, 57600, 115200, "t", 5), 0);  // both sides
    EXPECT_EQ(_Mob_WWriteZinletBlock(s, 120, 4, 1, bytes.data(), "t", 6), 0);
    EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZINLET, nullptr, 0), 1);
}

}  // namespace
}  // namespace halvar::test

/*
 * Checks that from_keys subtracts the second value from the first and the third from the fourth,
 * and that sane clamps to the range from -1 to 1.
 */
#include "world/vehicle.h"

#include <gmock/gmock.h>

namespace world::vehicle {
namespace {

TEST(Vehicle, OpposingKeysCancelAndValuesAreHeldToOne) {
    EXPECT_EQ(Controls::from_keys(1, 0, 0, 1), (Controls{1, 1}));
    EXPECT_EQ(Controls::from_keys(0, 1, 1, 0), (Controls{-1, -1}));
    // from_keys does not clamp, so the 3 comes through.
    EXPECT_EQ(Controls::from_keys(1, 1, 0, 3), (Controls{0, 3}));
    EXPECT_THAT((std::array{sane(-7), sane(0), sane(3)}), testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace world::vehicle

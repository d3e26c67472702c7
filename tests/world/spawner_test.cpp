#include "world/spawner.h"

#include <gmock/gmock.h>

namespace world::spawner {
namespace {

TEST(Spawner, PicksAmongTheSpawnsOpenToThePlayer) {
    const Spawn spawns[] = {{.name = "closed", .enabled = false},
                            {.name = "red", .team_colour = 21, .neutral = false},
                            {.name = "colourless", .neutral = false},
                            {.name = "north"},
                            {.name = ""}};
    EXPECT_EQ(pick(spawns, false, 21, "", 0), &spawns[3]);
    EXPECT_EQ(pick(spawns, true, 0, "", 0), &spawns[3]);
    EXPECT_EQ(pick(spawns, true, 21, "", 3), &spawns[1]);
    EXPECT_EQ(pick(spawns, true, 21, "north", 0), &spawns[3]);
    EXPECT_EQ(pick(spawns, true, 23, "red", 3), &spawns[4]);
    EXPECT_EQ(pick(std::span(spawns).first(3), false, 0, "closed", 0), nullptr);
}

TEST(Spawner, APlayerFacesAsTheSpawnIsTurned) {
    EXPECT_NEAR((Spawn{.rotation = {{0, 0, -1, 0, 1, 0, 1, 0, 0}}}.facing()), -90, 1e-4);
}

}  // namespace
}  // namespace world::spawner

/*
 * Checks that the cost of humanoid frames and rays hardly depends on how many parts the world
 * holds. `town_of` builds comparable towns, `stroll` and `for_each_ray` give both sides of a ratio
 * the same work, and the table at the end registers the figures. Towns are built before the timing
 * or counting starts.
 */
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "support/figure.h"
#include "world/humanoid.h"
#include "world/space.h"

namespace {

using world::humanoid::Humanoid;
using world::math::Basis;
using world::math::Vec3;
using world::space::Space;

constexpr float kSquareStudsPerPart = 1024;
constexpr float kRayLength = 400;

float between(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution(low, high)(random);
}

/// A ground plate under a disc of buildings. The disc grows outward at a constant density, so a large town
/// has the small one at its centre, and work done there meets the same parts in both.
Space town_of(int part_count) {
    // The fixed seed makes the first 999 buildings of the large town the very ones of the small
    // town.
    std::mt19937 random(1);
    Space space;
    space.insert({.position = {0, -1, 0}, .size = {20'000, 2, 20'000}, .pinned = true});
    for (int count = 1; count < part_count; ++count) {
        // Solves pi * r^2 = count * 1024 for r: building 999 stands about 571 studs out and
        // building 99,999 about 5,709, well within the plate's half width of 10,000.
        const float radius =
            std::sqrt(static_cast<float>(count) * kSquareStudsPerPart / std::numbers::pi_v<float>);
        // Braces evaluate their items from left to right, so the random draws fall in a fixed
        // order.
        const Vec3 size{between(random, 2, 16), between(random, 1, 20), between(random, 2, 16)};
        // Half the height puts the building's foot at 0, where the plate's top lies: its centre is
        // at -1 and it is 2 thick.
        space.insert({.position = Basis::from_yaw(between(random, 0, 360)).to_world({radius, size.y / 2, 0}),
                      .rotation = Basis::from_yaw(between(random, 0, 360)),
                      .size = size,
                      .pinned = true});
    }
    return space;
}

/// Twenty seconds of walking and jumping about, at 60 frames a second.
void stroll(Humanoid& hero, const Space& space) {
    for (int frame = 0; frame < 1200; ++frame) {
        // The integer division holds a heading for 100 frames and then adds 50 degrees: frame 250
        // gives 2 * 50 = 100.
        hero.move_direction = Basis::from_yaw(static_cast<float>(frame / 100 * 50)).column(0);
        hero.jump = frame % 90 == 0;
        hero.step(space, 1.0f / 60);
        // Emptied each frame, so that nothing piles up there over the 1,200 frames.
        hero.pending.clear();
    }
}

/// Calls `cast(origin, direction)` for nearly level rays that stay within the small town.
template <typename Cast>
void for_each_ray(int count, Cast cast) {
    // The same seed on each call gives both sides of a ratio the same rays.
    std::mt19937 random(2);
    for (int ray = 0; ray < count; ++ray) {
        // A corner origin lies about 141 studs out, so a 400-stud ray ends by 541, short of the
        // small town's edge at 571.
        const Vec3 origin{between(random, -100, 100), between(random, 3, 25), between(random, -100, 100)};
        const Vec3 level = Basis::from_yaw(between(random, 0, 360)).column(0);
        cast(origin, (level + Vec3{0, between(random, -0.02f, 0.02f), 0}).direction_or_zero());
    }
}

void cast_through_grid(const Space& space, int count) {
    for_each_ray(count, [&](Vec3 origin, Vec3 direction) {
        benchmark::DoNotOptimize(space.raycast(origin, direction, kRayLength));
    });
}

void cast_at_every_part(const Space& space, int count) {
    for_each_ray(count, [&](Vec3 origin, Vec3 direction) {
        for (const auto& part : space.parts()) {
            benchmark::DoNotOptimize(part.raycast(origin, direction, kRayLength));
        }
    });
}

double frame_scaling() {
    const Space small = town_of(1000), large = town_of(100'000);
    const auto stroll_through = [](const Space& space) {
        Humanoid hero;
        stroll(hero, space);
    };
    // Each round starts a new `Humanoid`, so no round carries on from where another stopped.
    return bench::ratio([&] { stroll_through(large); }, [&] { stroll_through(small); });
}

double ray_scaling() {
    const Space small = town_of(1000), large = town_of(100'000);
    return bench::ratio([&] { cast_through_grid(large, 1000); }, [&] { cast_through_grid(small, 1000); });
}

double ray_gain() {
    const Space space = town_of(100'000);
    // One round of the numerator makes 50 * 100,000 = 5 million part tests.
    return bench::ratio([&] { cast_at_every_part(space, 50); }, [&] { cast_through_grid(space, 50); });
}

double warm_allocations() {
    const Space space = town_of(100'000);
    Humanoid hero;
    // This step comes before the count is read, so what the first frame allocates is left out.
    hero.step(space, 1.0f / 60);
    const std::size_t before = bench::allocations();
    stroll(hero, space);
    return static_cast<double>(bench::allocations() - before);
}

const bench::Figure kFigures[] = {
    {"world: a humanoid frame among 100,000 parts over 1,000", bench::at_most(2), frame_scaling},
    {"world: a 400-stud ray among 100,000 parts over 1,000", bench::at_most(2), ray_scaling},
    {"world: testing 100,000 parts over a 400-stud ray", bench::at_least(100), ray_gain},
    {"world: allocations in 1,200 humanoid frames after the first", bench::at_most(0), warm_allocations},
};

}  // namespace

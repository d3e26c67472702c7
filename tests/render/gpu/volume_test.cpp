#include "render/gpu/volume.h"

#include <cmath>

#include <gtest/gtest.h>

namespace render::gpu {
namespace {

using world::math::Vec3;

// Looks down -z with a square field of 90 degrees, from 0.1 to `far` studs; an infinite `far` has no far
// face.
Matrix perspective(float far, float turn = 0) {
    const float near = 0.1f;
    const bool unbounded = std::isinf(far);
    const Vec4 depth = unbounded ? Vec4{{0, 0, -1}, -2 * near}
                                 : Vec4{{0, 0, (far + near) / (near - far)}, 2 * far * near / (near - far)};
    // Turning about y mixes the x and z columns of every row.
    const auto turned = [&](Vec4 row) {
        const float c = std::cos(turn), s = std::sin(turn);
        return Vec4{{row.xyz.x * c - row.xyz.z * s, row.xyz.y, row.xyz.x * s + row.xyz.z * c}, row.w};
    };
    return {turned({{1, 0, 0}, 0}), turned({{0, 1, 0}, 0}), turned(depth), turned({{0, 0, -1}, 0})};
}

TEST(Volume, HoldsAnotherOnlyWhenAllOfItIsInside) {
    const Volume view(perspective(1000), {10, 2, -3});
    const Volume wider = view.widened(0.5f);
    struct Case {
        const char* name;
        Volume outer, inner;
        bool holds;
    };
    const Case cases[] = {
        {"itself, wider", wider, view, true},
        {"a wider one", view, wider, false},
        {"moved less than the margin", wider, Volume(perspective(1000), {10.3f, 2.2f, -3.1f}), true},
        {"moved more than the margin", wider, Volume(perspective(1000), {10, 2, -3.6f}), false},
        {"turned a little", wider, Volume(perspective(1000, 0.01f), {10, 2, -3}), false},
        {"one without a far face", wider, Volume(perspective(INFINITY), {10, 2, -3}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.outer.holds(c.inner), c.holds) << c.name;
}

}  // namespace
}  // namespace render::gpu

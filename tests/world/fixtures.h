#pragma once

#include <array>
#include <limits>
#include <ostream>
#include <random>

#include <gmock/gmock.h>

#include "world/math.h"
#include "world/part.h"
#include "world/space.h"

namespace world {

inline constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A pinned block that is not turned.
inline part::Part block(math::Vec3 position, math::Vec3 size) {
    return {.position = position, .size = size, .pinned = true};
}

/// A pinned ball.
inline part::Part ball(math::Vec3 position, float diameter) {
    return {.position = position,
            .size = math::Vec3::splat(diameter),
            .shape = part::Shape::Ball,
            .pinned = true};
}

/// A space whose parts have the ids 1, 2 and so on.
inline space::Space space_of(std::initializer_list<part::Part> parts) {
    space::Space space;
    for (const part::Part& part : parts) space.insert(part);
    return space;
}

/// Matches a vector within `tolerance` on each axis.
inline testing::Matcher<math::Vec3> is_near(math::Vec3 expected, float tolerance = 1e-4f) {
    using testing::FloatNear;
    return testing::FieldsAre(FloatNear(expected.x, tolerance), FloatNear(expected.y, tolerance),
                              FloatNear(expected.z, tolerance));
}

/// Seeded random numbers.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    bool one_in(unsigned count) { return engine_() % count == 0; }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(engine_); }

    /// A point at most `reach` from the origin on each axis.
    math::Vec3 point(float reach) {
        return {between(-reach, reach), between(-reach, reach), between(-reach, reach)};
    }

    math::Basis rotation() {
        return math::Basis::from_quaternion({between(-1, 1), between(-1, 1), between(-1, 1), between(-1, 1)});
    }

    /// Mostly a small number, and now and then one that a hostile server or script might send.
    float wild() {
        constexpr std::array kWild = {kNan, kInfinity, -kInfinity, 3e38f, -3e38f, 7e10f, -7e10f, 1e6f, 0.0f};
        return one_in(4) ? kWild[engine_() % kWild.size()] : between(-20, 20);
    }

    math::Vec3 wild_point() { return {wild(), wild(), wild()}; }

private:
    std::mt19937 engine_;
};

namespace math {

/// Lets a failed test show a vector.
inline void PrintTo(const Vec3& vector, std::ostream* out) {
    *out << to_string(vector);
}

}  // namespace math
}  // namespace world

#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace world::math {

/// Multiply degrees by this to get radians.
inline constexpr float kRadiansPerDegree = 0.017453292f;
/// Multiply radians by this to get degrees.
inline constexpr float kDegreesPerRadian = 57.29578f;
/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-6f;

/// A position or size in studs, a velocity in studs per second, or a direction.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    /// The same value on all three axes.
    static constexpr Vec3 splat(float value) { return {value, value, value}; }

    /// The component along axis 0, 1 or 2.
    constexpr float operator[](std::size_t axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](std::size_t axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec3&) const = default;

    /// The dot product, summed in the order x, y, z.
    constexpr float dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }

    /// The right-handed cross product.
    constexpr Vec3 cross(Vec3 other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    /// The Euclidean length.
    float length() const { return std::sqrt(dot(*this)); }

    /// The unit vector along this one, or zero when the length is tiny or not a number.
    Vec3 direction_or_zero() const {
        const float size = length();
        return size > kTinyLength ? *this / size : Vec3{};
    }

    /// This vector with its height dropped.
    constexpr Vec3 horizontal() const { return {x, 0, z}; }

    /// Whether no component is infinite or NaN.
    bool is_finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// The smaller value on each axis; a NaN loses to a number.
    Vec3 min(Vec3 other) const {
        return {std::fmin(x, other.x), std::fmin(y, other.y), std::fmin(z, other.z)};
    }

    /// The larger value on each axis; a NaN loses to a number.
    Vec3 max(Vec3 other) const {
        return {std::fmax(x, other.x), std::fmax(y, other.y), std::fmax(z, other.z)};
    }

    /// Each component held within the bounds. Where the bounds cross, `high` wins.
    Vec3 clamp(Vec3 low, Vec3 high) const { return max(low).min(high); }

    /// Each component with its sign cleared.
    Vec3 abs() const { return {std::fabs(x), std::fabs(y), std::fabs(z)}; }
};

/// The world's up direction.
inline constexpr Vec3 kUp{0, 1, 0};

/// The debug text, such as "Vec3 { x: 1, y: 2.5, z: 0 }".
std::string to_string(Vec3 vector);

/// A rotation as a quaternion, not necessarily of unit length.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr bool operator==(const Quaternion&) const = default;
};

/// A 3x3 rotation in row order, as a CFrame stores it. Column i is the object's local axis i.
struct Basis {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    /// A turn about the vertical axis.
    static Basis from_yaw(float degrees);

    /// The rotation of a quaternion of any length; a tiny one gives the identity.
    static Basis from_quaternion(Quaternion quaternion);

    /// The turn about the vertical axis, in degrees from -180 to 180.
    float yaw() const;

    /// The quaternion of this rotation, not normalised.
    Quaternion to_quaternion() const;

    /// The local axis 0, 1 or 2 in world coordinates. Any other index is fatal.
    Vec3 column(std::size_t index) const;

    /// The local up direction in world coordinates.
    constexpr Vec3 up() const { return {m[1], m[4], m[7]}; }

    /// Turns a vector of the object's frame into the world's.
    constexpr Vec3 to_world(Vec3 local) const {
        return {local.dot({m[0], m[1], m[2]}), local.dot({m[3], m[4], m[5]}), local.dot({m[6], m[7], m[8]})};
    }

    /// Turns a vector of the world's frame into the object's.
    constexpr Vec3 to_local(Vec3 world) const {
        return {world.dot({m[0], m[3], m[6]}), world.dot({m[1], m[4], m[7]}), world.dot({m[2], m[5], m[8]})};
    }

    /// Whether no entry is infinite or NaN.
    bool is_finite() const;

    constexpr bool operator==(const Basis&) const = default;
};

/// An axis-aligned box that includes its boundary. A box with a NaN in it holds and meets nothing.
struct Box {
    Vec3 min;
    Vec3 max;

    /// The box that reaches `reach` from its centre along each axis.
    static constexpr Box around(Vec3 centre, Vec3 reach) { return {centre - reach, centre + reach}; }

    /// The smallest box that holds both points.
    static Box spanning(Vec3 a, Vec3 b) { return {a.min(b), a.max(b)}; }

    /// The middle of the box.
    constexpr Vec3 centre() const { return (min + max) * 0.5f; }

    /// This box with every face moved outward.
    constexpr Box grown(float margin) const { return {min - Vec3::splat(margin), max + Vec3::splat(margin)}; }

    /// Whether the point lies in the box.
    constexpr bool contains(Vec3 point) const { return overlaps({point, point}); }

    /// Whether the boxes share a point.
    constexpr bool overlaps(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }

    constexpr bool operator==(const Box&) const = default;
};

/// A number held within the bounds. NaN gives `low`; where the bounds cross, `high` wins.
inline float clamp(float value, float low, float high) {
    return std::fmin(std::fmax(value, low), high);
}

}  // namespace world::math

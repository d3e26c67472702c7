#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dod::types {

/// A position or size in studs, or a direction.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    /// Each component with its sign cleared.
    Vector3 abs() const;

    /// The same direction at a length whose square a float holds, so that it can be made a unit. An infinite
    /// component becomes 1 with its sign and the finite ones 0; a vector too long to square is scaled down by
    /// a power of two. Any other vector, and one with a NaN, comes back as it is.
    Vector3 measurable() const;

    /// The Euclidean length, taken so that the squares cannot overflow on the way: infinite only for a vector
    /// longer than any float or with an infinite component, NaN for one with a NaN. Where the squares fit, it
    /// is exactly the square root of their sum.
    float length() const;

    /// "(x, y, z)".
    std::string text() const;

    bool operator==(const Vector3&) const = default;
};

/// Nine entries in row order. The columns are the local X, Y and Z axes in world space.
using Rotation = std::array<float, 9>;

inline constexpr Rotation kIdentityRotation = {1, 0, 0, 0, 1, 0, 0, 0, 1};

/// A position and a rotation.
struct CFrame {
    Vector3 position;
    Rotation rotation = kIdentityRotation;

    /// Half the extent, along each world axis, of a box of that size placed by this frame.
    Vector3 half_extent(Vector3 size) const;

    /// "CFrame((x, y, z))": the rotation is not shown.
    std::string text() const;

    bool operator==(const CFrame&) const = default;
};

/// How many indices `rotation_from_id` takes: six axes for the first column times six for the second.
inline constexpr unsigned kAxisRotationCount = 36;

/// The axis-aligned rotation whose stored id is `index` + 1. Parallel axes give a degenerate matrix.
Rotation rotation_from_id(unsigned index);

/// The stored id of a rotation that is exactly one of the 24 axis-aligned ones.
std::optional<std::uint8_t> rotation_id(const Rotation& rotation);

}  // namespace dod::types

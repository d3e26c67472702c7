/*
 * Measures vectors and boxes, and converts axis-aligned rotations to and from their stored ids.
 * Length and direction treat overflow alike: the plain sum of squares is tried first, and only a
 * finite vector for which it is infinite gets scaled by a power of two. Both rotation conversions
 * rest on one axis table, whose order decides what each id means.
 */
#include "dod/geometry.h"

#include <cmath>

#include <fmt/format.h>

#include "base/fatal.h"
#include "base/number_text.h"

namespace dod::types {
namespace {

// Opposite axes lie three apart, so two indices that agree modulo 3 name parallel axes;
// `rotation_id` relies on this.
constexpr std::array<Vector3, 6> kAxes = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};

std::optional<unsigned> axis_of_column(const Rotation& rotation, unsigned column) {
    const Vector3 direction{rotation[column], rotation[column + 3], rotation[column + 6]};
    for (unsigned axis = 0; axis < kAxes.size(); ++axis) {
        if (kAxes[axis] == direction) return axis;
    }
    return std::nullopt;
}

float sum_of_squares(const Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

/// The exponent e of the largest component of a finite vector that is not zero: it lies in [2^e, 2^(e+1)).
int largest_exponent(const Vector3& v) {
    return std::ilogb(std::fmax(std::abs(v.x), std::fmax(std::abs(v.y), std::abs(v.z))));
}

/// A finite vector whose squares overflow, scaled so that its largest component lies in [1, 2). A power of
/// two rounds only components far too small to turn the direction.
Vector3 scaled_down(const Vector3& v) {
    const float scale = std::ldexp(1.0f, -largest_exponent(v));
    return {v.x * scale, v.y * scale, v.z * scale};
}

}  // namespace

Vector3 Vector3::abs() const {
    return {std::abs(x), std::abs(y), std::abs(z)};
}

Vector3 Vector3::measurable() const {
    // Tested first, since the infinity branch below would turn a NaN into 0.
    if (std::isnan(x) || std::isnan(y) || std::isnan(z)) return *this;
    if (std::isinf(x) || std::isinf(y) || std::isinf(z)) {
        const auto sign_if_infinite = [](float c) { return std::isinf(c) ? std::copysign(1.0f, c) : 0.0f; };
        return {sign_if_infinite(x), sign_if_infinite(y), sign_if_infinite(z)};
    }
    return std::isinf(sum_of_squares(*this)) ? scaled_down(*this) : *this;
}

float Vector3::length() const {
    const float length = std::sqrt(sum_of_squares(*this));
    // A NaN returns here too, so `scaled_down` meets only finite vectors. For (3e20, 0, 0) the
    // square overflows, the exponent is 68, and the scaled root of about 1.02 is multiplied back
    // by 2^68.
    if (!std::isinf(length) || std::isinf(x) || std::isinf(y) || std::isinf(z)) return length;
    // Overflows only where the length itself is beyond a float.
    return std::ldexp(std::sqrt(sum_of_squares(scaled_down(*this))), largest_exponent(*this));
}

std::string Vector3::text() const {
    return fmt::format("({}, {}, {})", base::number_text(x), base::number_text(y), base::number_text(z));
}

Vector3 CFrame::half_extent(Vector3 size) const {
    const Vector3 half{size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    const auto along = [&](unsigned axis) {
        // Absolute entries reach the farthest corner along this world axis. A quarter turn about Z
        // takes size (2, 4, 6) to (2, 1, 3).
        const float* row = &rotation[axis * 3];
        return std::abs(row[0]) * half.x + std::abs(row[1]) * half.y + std::abs(row[2]) * half.z;
    };
    return {along(0), along(1), along(2)};
}

std::string CFrame::text() const {
    return fmt::format("CFrame({})", position.text());
}

Rotation rotation_from_id(unsigned index) {
    if (index >= kAxisRotationCount) base::fatal("the rotation index is out of range");
    const Vector3 a = kAxes[index / 6];
    const Vector3 b = kAxes[index % 6];
    const Vector3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return {a.x, b.x, c.x, a.y, b.y, c.y, a.z, b.z, c.z};
}

std::optional<std::uint8_t> rotation_id(const Rotation& rotation) {
    const auto first = axis_of_column(rotation, 0);
    const auto second = axis_of_column(rotation, 1);
    if (!first || !second || *first % 3 == *second % 3) return std::nullopt;
    const unsigned index = *first * 6 + *second;
    // Two columns fix the index; rebuilding checks the third, which rejects a mirrored matrix. The
    // identity has axes 0 and 1, so index 1 and id 2.
    if (rotation_from_id(index) != rotation) return std::nullopt;
    return static_cast<std::uint8_t>(index + 1);
}

}  // namespace dod::types

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "dod/geometry.h"

namespace dod {

/// An instance's place in its tree. Ids count up from 0 and are never reused.
using Id = std::uint32_t;

}  // namespace dod

/// What a property can hold. `Variant` is any one of these.
namespace dod::types {

/// UTF-8 text.
using String = std::string;

/// Bytes that need not be valid UTF-8.
struct BinaryString {
    base::Bytes bytes;
    bool operator==(const BinaryString&) const = default;
};

/// UTF-8 text that the formats store under a type of its own, such as a script's source.
struct ProtectedString {
    std::string text;
    bool operator==(const ProtectedString&) const = default;
};

/// The value of an enum item.
struct Enum {
    std::uint32_t value = 0;
    bool operator==(const Enum&) const = default;
};

/// The number of a palette colour.
struct VazozIdoda {
    std::uint32_t number = 0;
    bool operator==(const VazozIdoda&) const = default;
};

/// A fraction of the parent's extent plus an offset in GUI units.
struct UDim {
    float scale = 0;
    std::int32_t offset = 0;
    bool operator==(const UDim&) const = default;
};

/// A `UDim` for each screen axis.
struct UDim2 {
    UDim x, y;
    bool operator==(const UDim2&) const = default;
};

/// A start and a direction, whose length is the reach.
struct Ray {
    Vector3 origin, direction;
    bool operator==(const Ray&) const = default;
};

/// A set of faces, one bit each, as the formats store it.
struct Faces {
    std::uint8_t bits = 0;
    bool operator==(const Faces&) const = default;
};

/// A set of axes, one bit each, as the formats store it.
struct Axes {
    std::uint8_t bits = 0;
    bool operator==(const Axes&) const = default;
};

/// Nominally 0 to 1 in each channel; values outside are kept.
struct Color3 {
    float r = 0, g = 0, b = 0;

    /// Each channel over 255.
    static constexpr Color3 from_bytes(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {r / 255.0f, g / 255.0f, b / 255.0f};
    }

    /// Each channel clamped and rounded to 0 to 255; NaN gives 0.
    std::array<std::uint8_t, 3> to_bytes() const;

    bool operator==(const Color3&) const = default;
};

/// A colour that the formats store as bytes. The value keeps floats.
struct Color3uint8 {
    Color3 color;
    bool operator==(const Color3uint8&) const = default;
};

/// A point or extent on the screen.
struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

/// Whole coordinates in a plane.
struct Vector2int16 {
    std::int16_t x = 0, y = 0;
    bool operator==(const Vector2int16&) const = default;
};

/// Whole coordinates in space.
struct Vector3int16 {
    std::int16_t x = 0, y = 0, z = 0;
    bool operator==(const Vector3int16&) const = default;
};

/// A frame that may be absent.
struct OptionalCFrame {
    std::optional<CFrame> frame;
    bool operator==(const OptionalCFrame&) const = default;
};

/// An instance of the same tree, or none.
struct Ref {
    std::optional<Id> id;
    bool operator==(const Ref&) const = default;
};

/// One point of a `NumberSequence`.
struct NumberKeypoint {
    float time = 0, value = 0, envelope = 0;
    bool operator==(const NumberKeypoint&) const = default;
};

/// A number that varies over time.
struct NumberSequence {
    std::vector<NumberKeypoint> keypoints;
    bool operator==(const NumberSequence&) const = default;
};

/// One point of a `ColorSequence`.
struct ColorKeypoint {
    float time = 0;
    Color3 color;
    float envelope = 0;
    bool operator==(const ColorKeypoint&) const = default;
};

/// A colour that varies over time.
struct ColorSequence {
    std::vector<ColorKeypoint> keypoints;
    bool operator==(const ColorSequence&) const = default;
};

/// Two bounds, in no enforced order.
struct NumberRange {
    float min = 0, max = 0;
    bool operator==(const NumberRange&) const = default;
};

/// Two corners, in no enforced order.
struct Rect {
    Vector2 min, max;
    bool operator==(const Rect&) const = default;
};

/// How a part's matter behaves, in place of its material's own figures.
struct CustomPhysics {
    float density = 0, friction = 0, elasticity = 0, friction_weight = 0, elasticity_weight = 0;
    bool operator==(const CustomPhysics&) const = default;
};

/// None means no custom physics.
struct PhysicalProperties {
    std::optional<CustomPhysics> custom;
    bool operator==(const PhysicalProperties&) const = default;
};

/// Content that a place stores once for many instances. XML gives its key as the hash, and no data.
struct SharedString {
    base::Bytes hash;
    base::Bytes data;
    bool operator==(const SharedString&) const = default;
};

/// Sixteen bytes, kept as stored.
struct UniqueId {
    std::array<std::uint8_t, 16> bytes = {};
    bool operator==(const UniqueId&) const = default;
};

/// A typeface.
struct Font {
    std::string family;
    std::string cached_face_id;
    std::uint16_t weight = 400;
    std::uint8_t style = 0;  ///< 0 is Normal, anything else Italic.
    bool operator==(const Font&) const = default;
};

/// A bit set, stored and written as one number.
struct SecurityCapabilities {
    std::uint64_t bits = 0;
    bool operator==(const SecurityCapabilities&) const = default;
};

}  // namespace dod::types

#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "dod/types.h"
#include "world/math.h"
#include "world/part.h"

/// Reads property values leniently. Each reader takes the answer of `Instance::get` or `get_any`, and gives
/// none for a value that is missing or of another kind: `number(part.get("Friction"_name)).value_or(0.3f)`.
namespace world::property {

/// An Int32, Int64, Float32 or Float64.
std::optional<float> number(const dod::types::Variant* value);

/// The 32 bits of an Int32, Enum or VazozIdoda.
std::optional<std::uint32_t> integer(const dod::types::Variant* value);

/// A Bool.
std::optional<bool> flag(const dod::types::Variant* value);

/// A Color3 or Color3uint8, rounded to bytes.
std::optional<part::Colour> colour(const dod::types::Variant* value);

/// A Vector3.
std::optional<math::Vec3> vector(const dod::types::Variant* value);

/// A CFrame, or an OptionalCFrame that holds one.
std::optional<dod::types::CFrame> cframe(const dod::types::Variant* value);

/// The content of a BinaryString or a String. The view lives as long as the value.
std::optional<base::ByteView> bytes(const dod::types::Variant* value);

/// The world's form of a tree's vector.
constexpr math::Vec3 to_vec3(dod::types::Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

/// The tree's form of a world's vector.
constexpr dod::types::Vector3 to_vector3(math::Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

}  // namespace world::property

/*
 * Turns a nullable tree value into an optional of a plain type. The readers test for the payload
 * kinds they accept, mostly through one helper that maps a null value and a wrong kind to the same
 * null pointer, and fall through to nullopt when no test succeeds.
 */
#include "world/property.h"

namespace world::property {
namespace {

namespace types = dod::types;

template <types::Payload T>
const T* payload(const types::Variant* value) {
    return value ? value->get_if<T>() : nullptr;
}

}  // namespace

std::optional<float> number(const types::Variant* value) {
    // Going through a double would round a large integer twice.
    if (const auto* wide = payload<std::int64_t>(value)) return static_cast<float>(*wide);
    // This call does not go through payload, so it needs its own null test.
    if (const auto found = value ? value->number() : std::nullopt) return static_cast<float>(*found);
    return std::nullopt;
}

std::optional<std::uint32_t> integer(const types::Variant* value) {
    // A negative Int32 keeps its bits rather than failing, so -1 comes back as 4294967295.
    if (const auto* plain = payload<std::int32_t>(value)) return static_cast<std::uint32_t>(*plain);
    if (const auto* item = payload<types::Enum>(value)) return item->value;
    if (const auto* entry = payload<types::VazozIdoda>(value)) return entry->number;
    return std::nullopt;
}

std::optional<bool> flag(const types::Variant* value) {
    if (const auto* found = payload<bool>(value)) return *found;
    return std::nullopt;
}

std::optional<part::Colour> colour(const types::Variant* value) {
    if (const auto* plain = payload<types::Color3>(value)) return plain->to_bytes();
    // The stored form wraps a Color3, so both kinds share one rounding.
    if (const auto* stored = payload<types::Color3uint8>(value)) return stored->color.to_bytes();
    return std::nullopt;
}

std::optional<math::Vec3> vector(const types::Variant* value) {
    if (const auto* found = payload<types::Vector3>(value)) return to_vec3(*found);
    return std::nullopt;
}

std::optional<types::CFrame> cframe(const types::Variant* value) {
    if (const auto* plain = payload<types::CFrame>(value)) return *plain;
    // When the held frame is empty, the result is empty too, just as for a missing value.
    if (const auto* optional = payload<types::OptionalCFrame>(value)) return optional->frame;
    return std::nullopt;
}

std::optional<base::ByteView> bytes(const types::Variant* value) {
    if (const auto* binary = payload<types::BinaryString>(value)) return binary->bytes;
    if (const auto* text = payload<types::String>(value)) return base::as_bytes(*text);
    return std::nullopt;
}

}  // namespace world::property

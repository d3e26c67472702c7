#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <utility>

#include "dod/types.h"

namespace script::enums {
struct Item;
}

namespace script {

/// Every kind of userdata that the engine makes. Only the tag tells a value's type: scripts can forge
/// metatables, but not tags.
enum class Tag {
    Instance = 1,
    /// An instance reference whose end the runtime wants to hear of; the same type to scripts.
    CountedInstance,
    EnumItem,
    Signal,
    Connection,
    Tween,
    Error,
    Vector3,
    Vector3int16,
    CFrame,
    Color3,
    VazozIdoda,
    Ray,
    Region3,
    Region3int16,
    NumberRange,
    NumberKeypoint,
    ColourKeypoint,
    NumberSequence,
    ColourSequence,
    PhysicalProperties,
    Faces,
    Axes,
    Vector2,
    UDim,
    UDim2,
    Rect,
    VazozColour,
    TweenInfo,
    Count,
};

/// One more than the largest tag.
inline constexpr std::size_t kTagCount = std::to_underlying(Tag::Count);

/// What a userdata type is called.
struct TypeNames {
    /// In the VM's own errors, and before the dot of a method's name.
    const char* type;
    /// As the target of a failed conversion.
    const char* target;
    /// By `typeof`.
    const char* script = "userdata";
};

/// The names of each tag, in the tags' order.
inline constexpr auto kTypeNames = std::to_array<TypeNames>({
    {"userdata", "userdata"},
    {"Handle", "Instance", "Instance"},
    {"Handle", "Instance", "Instance"},
    {"EnumItem", "EnumItem", "EnumItem"},
    {"Signal", "Signal"},
    {"Connection", "Connection"},
    {"Tween", "Tween"},
    {"error", "error"},
    {"Vector3", "Vector3", "Vector3"},
    {"Vector3int16", "Vector3int16", "Vector3int16"},
    {"CFrame", "CFrame", "CFrame"},
    {"Color3", "Color3", "Color3"},
    {"VazozIdoda", "VazozIdoda"},
    {"Ray", "Ray", "Ray"},
    {"Region3", "Region3", "Region3"},
    {"Region3int16", "Region3int16", "Region3int16"},
    {"NumberRange", "NumberRange"},
    {"NumberKeypoint", "NumberSequenceKeypoint"},
    {"ColourKeypoint", "ColorSequenceKeypoint"},
    {"NumberSequence", "NumberSequence"},
    {"ColourSequence", "ColorSequence"},
    {"PhysicalProperties", "PhysicalProperties"},
    {"Faces", "Faces"},
    {"Axes", "Axes"},
    {"Vector2", "Vector2", "Vector2"},
    {"UDim", "UDim", "UDim"},
    {"UDim2", "UDim2", "UDim2"},
    {"Rect", "Rect"},
    {"VazozColour", "VazozIdoda"},
    {"TweenInfo", "TweenInfo"},
});
static_assert(kTypeNames.size() == kTagCount);

/// The names of a userdata type.
constexpr const TypeNames& names_of(Tag tag) {
    return kTypeNames[static_cast<std::size_t>(tag)];
}

/// The tag under which scripts hold a `T`, or `Tag::Count` if they cannot. A record of this library says
/// `static constexpr Tag kTag`; the stored property types are listed below.
template <class T>
inline constexpr Tag kTagOf = Tag::Count;

template <class T>
    requires std::same_as<decltype(T::kTag), const Tag>
inline constexpr Tag kTagOf<T> = T::kTag;

// clang-format off
template <> inline constexpr Tag kTagOf<enums::Item> = Tag::EnumItem;
template <> inline constexpr Tag kTagOf<dod::types::Vector3> = Tag::Vector3;
template <> inline constexpr Tag kTagOf<dod::types::Vector3int16> = Tag::Vector3int16;
template <> inline constexpr Tag kTagOf<dod::types::CFrame> = Tag::CFrame;
template <> inline constexpr Tag kTagOf<dod::types::Color3> = Tag::Color3;
template <> inline constexpr Tag kTagOf<dod::types::Vector2> = Tag::Vector2;
template <> inline constexpr Tag kTagOf<dod::types::UDim> = Tag::UDim;
template <> inline constexpr Tag kTagOf<dod::types::UDim2> = Tag::UDim2;
template <> inline constexpr Tag kTagOf<dod::types::Rect> = Tag::Rect;
// clang-format on

/// A type that scripts hold as tagged userdata.
template <class T>
concept Record = kTagOf<T> != Tag::Count;

}  // namespace script

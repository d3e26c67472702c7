#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dod/dom.h"

/// The ways in which the engine's services find, make and read their instances.
namespace script::tree {

/// Adds an instance whose name is also stored as its "Name" property.
dod::Id insert_named(dod::dom::Dom& dom, dod::Name class_name, std::string_view name,
                     std::optional<dod::Id> parent);

/// The parent's first child of that name, whatever its class; made if there is none.
dod::Id ensure_child(dod::dom::Dom& dom, dod::Id parent, dod::Name class_name, std::string_view name);

/// The first DataModel; made as a root named "game" if there is none.
dod::Id data_model(dod::dom::Dom& dom);

/// The DataModel's child of that name, whatever its class; made, of the class of that name, if there is none.
dod::Id service_by_name(dod::dom::Dom& dom, dod::Name service);

/// The first instance of that class anywhere; made under the DataModel if there is none.
dod::Id service_by_class(dod::dom::Dom& dom, dod::Name service);

/// The instance that a stored Ref names; none for an id outside the tree.
std::optional<dod::Id> follow(const dod::dom::Dom& dom, dod::Id id, dod::Name property);

/// The text of a stored String or ProtectedString, good until the property is written.
std::optional<std::string_view> text_of(const dod::dom::Instance& instance, dod::Name property);

/// A stored Int32, Enum or VazozIdoda as its 32 bits.
std::optional<std::uint32_t> small_integer(const dod::dom::Instance& instance, dod::Name property);

/// A stored integer exactly, a stored float truncated and saturated, and 0 for anything else or for null.
std::int64_t whole_number(const dod::types::Variant* stored);

/// A stored number of any numeric kind, narrowed to 32 bits.
std::optional<float> float_of(const dod::dom::Instance& instance, dod::Name property);

/// A stored CFrame, or the frame that a stored OptionalCFrame holds.
std::optional<dod::types::CFrame> frame_of(const dod::dom::Instance& instance, dod::Name property);

/// The frame in "CFrame", or else in "CoordinateFrame"; none when the first that is stored holds no frame.
std::optional<dod::types::CFrame> placement(const dod::dom::Instance& instance);

/// Stores a frame under both of those names.
void set_placement(dod::dom::Dom& dom, dod::Id id, const dod::types::CFrame& frame);

/// What becomes of a copied Ref that names an instance of the copied branch.
enum class InnerRefs { Stay, NameTheCopies };

/// Copies the instance and all below it, with consecutive ids in pre-order, and answers the first.
dod::Id copy_branch(dod::dom::Dom& dom, dod::Id top, std::optional<dod::Id> parent, InnerRefs inner_refs);

/// The names from the top of the instance's tree down to it, joined by dots.
std::string full_name(const dod::dom::Dom& dom, dod::Id id);

}  // namespace script::tree

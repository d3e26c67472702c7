/*
 * Finds, makes and reads instances for the engine's services. The finders search first and insert
 * only on a miss, so a repeated call answers the same instance as long as it still matches. The
 * readers turn stored variants into plain values and answer none, or 0 for whole_number, when the
 * property is absent or of another kind. copy_branch and full_name walk the tree itself, one
 * downwards and the other up to the root.
 */
#include "script/core/tree.h"

#include <unordered_map>
#include <vector>

#include <fmt/ranges.h>

#include "base/saturate.h"

namespace script::tree {

using dod::Id;
using dod::Name;
using dod::dom::Dom;

Id insert_named(Dom& dom, Name class_name, std::string_view name, std::optional<Id> parent) {
    return dom.insert_named(class_name, name, parent);
}

Id ensure_child(Dom& dom, Id parent, Name class_name, std::string_view name) {
    const std::optional<Id> found = dom.find_child(parent, name);
    return found ? *found : insert_named(dom, class_name, name, parent);
}

Id data_model(Dom& dom) {
    const std::optional<Id> found = dom.find_class("DataModel"_name);
    return found ? *found : dom.insert("DataModel"_name, "game");
}

// Searches by name, and only right below the DataModel. A service that was renamed is therefore
// not found here, though service_by_class would still find it.
Id service_by_name(Dom& dom, Name service) {
    return ensure_child(dom, data_model(dom), service, service.text());
}

Id service_by_class(Dom& dom, Name service) {
    const std::optional<Id> found = dom.find_class(service);
    return found ? *found : insert_named(dom, service, service.text(), data_model(dom));
}

std::optional<Id> follow(const Dom& dom, Id id, Name property) {
    const std::optional<Id> target = dom.get(id).ref(property);
    return target && dom.contains(*target) ? target : std::nullopt;
}

std::optional<std::string_view> text_of(const dod::dom::Instance& instance, Name property) {
    const dod::types::Variant* value = instance.get(property);
    // BinaryString is ruled out before the characters are asked for, so its bytes never pass as
    // text.
    return value && !value->is<dod::types::BinaryString>() ? value->characters() : std::nullopt;
}

std::optional<std::uint32_t> small_integer(const dod::dom::Instance& instance, Name property) {
    const dod::types::Variant* value = instance.get(property);
    if (!value) return std::nullopt;
    // The bits are kept, so a stored -1 comes out as 4294967295.
    if (const auto* number = value->get_if<std::int32_t>()) return static_cast<std::uint32_t>(*number);
    if (const auto* item = value->get_if<dod::types::Enum>()) return item->value;
    if (const auto* colour = value->get_if<dod::types::VazozIdoda>()) return colour->number;
    return std::nullopt;
}

std::int64_t whole_number(const dod::types::Variant* stored) {
    if (!stored) return 0;
    // Not through a double, which would round a large one.
    if (const auto* wide = stored->get_if<std::int64_t>()) return *wide;
    // A double holds whole numbers exactly only up to 2^53: 9007199254740993 would come back as
    // 9007199254740992. Only the kinds that are not Int64 take this way.
    return base::saturate<std::int64_t>(stored->number().value_or(0));
}

std::optional<float> float_of(const dod::dom::Instance& instance, Name property) {
    const std::optional<double> number = instance.number(property);
    return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<dod::types::CFrame> frame_of(const dod::dom::Instance& instance, Name property) {
    const dod::types::Variant* value = instance.get(property);
    if (!value) return std::nullopt;
    if (const auto* frame = value->get_if<dod::types::CFrame>()) return *frame;
    const auto* optional = value->get_if<dod::types::OptionalCFrame>();
    return optional ? optional->frame : std::nullopt;
}

std::optional<dod::types::CFrame> placement(const dod::dom::Instance& instance) {
    // The choice depends on whether "CFrame" is stored, not on what it holds.
    return frame_of(instance, instance.get("CFrame"_name) ? "CFrame"_name : "CoordinateFrame"_name);
}

void set_placement(Dom& dom, Id id, const dod::types::CFrame& frame) {
    // One value goes under both names, so placement reads the same frame whichever of them a
    // reader picks.
    const dod::types::Variant stored = frame;
    dom.set(id, "CFrame"_name, stored);
    dom.set(id, "CoordinateFrame"_name, stored);
}

Id copy_branch(Dom& dom, Id top, std::optional<Id> parent, InnerRefs inner_refs) {
    // Listed before the first insert, since the copy may go inside the branch.
    std::vector<Id> originals;
    std::unordered_map<Id, Id> copies;
    for (std::optional<Id> id = top; id; id = dom.next_below(top, *id)) {
        // Foretells the id of each copy, which holds only if an insert takes the current size as
        // its id and nothing else is inserted before the loop below ends. With 10 instances and a
        // branch of 3, the copies become 10, 11 and 12.
        copies.emplace(*id, static_cast<Id>(dom.size() + originals.size()));
        originals.push_back(*id);
    }

    for (const Id original : originals) {
        const dod::dom::Instance& source = dom.get(original);
        // The changes go into this copy, so the loop can walk the source's own properties
        // undisturbed.
        dod::dom::Properties properties = source.properties;
        for (const auto& [property, value] : source.properties) {
            const auto* ref = value.get_if<dod::types::Ref>();
            // A Ref to something outside the branch keeps its target in either mode. The map
            // already holds every copy's id, so a Ref may also name an instance that is copied
            // later.
            if (inner_refs == InnerRefs::NameTheCopies && ref && ref->id && copies.contains(*ref->id)) {
                properties.assign(property, dod::types::Ref{copies[*ref->id]});
            }
        }
        // A stored "Name" string wins over the name that the tree keeps. Only the top gets the
        // given parent; the others go under the copy of their own parent, which pre-order has
        // inserted before them.
        const auto* stored_name = source.get_if<dod::types::String>("Name"_name);
        dom.insert(source.class_name, stored_name ? *stored_name : dom.name(original),
                   original == top ? parent : copies[*source.parent], std::move(properties));
    }
    return copies[top];
}

std::string full_name(const Dom& dom, Id id) {
    std::vector<std::string_view> upwards;
    // Collected from the instance up to its root and then joined in reverse: Part, Workspace, game
    // gives "game.Workspace.Part".
    for (std::optional<Id> at = id; at; at = dom.get(*at).parent) upwards.push_back(dom.name(*at));
    return fmt::to_string(fmt::join(upwards.rbegin(), upwards.rend(), "."));
}

}  // namespace script::tree

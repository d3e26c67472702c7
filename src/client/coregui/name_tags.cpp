/*
 * Turns the tree's Humanoids into the tags that the renderer draws over heads. `name_tags` walks
 * the Humanoids and passes each one that has a parent, unless that parent is the player's own
 * character, to `tag_of`. That function answers nothing for a model that hides its name, lies
 * outside the place or has no placed head. No state is kept between calls.
 */
#include "client/coregui/name_tags.h"

#include "base/result.h"
#include "script/core/tree.h"

namespace client::coregui {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::dom::Instance;
using render::nametag::Tag;
namespace tree = script::tree;

// The climb looks at 128 instances at most, the model itself included, so a DataModel higher up
// than that is not found.
constexpr int kMostLevels = 128;
constexpr std::uint32_t kDisplayNone = 2;

bool is_in_the_place(const Dom& dom, Id model) {
    std::optional<Id> at = model;
    for (int level = 0; at && level < kMostLevels; ++level, at = dom.get(*at).parent) {
        if (dom.get(*at).class_name == "DataModel"_name) return true;
    }
    return false;
}

std::optional<Tag> tag_of(const Dom& dom, const Instance& humanoid, Id model) {
    if (tree::small_integer(humanoid, "DisplayDistanceType"_name) == kDisplayNone) return std::nullopt;
    if (!is_in_the_place(dom, model)) return std::nullopt;
    const Instance& head = dom.get(TRY_OR(std::nullopt, dom.find_child(model, "Head")));
    const auto [x, y, z] = TRY_OR(std::nullopt, tree::placement(head)).position;

    const std::string_view shown = tree::text_of(humanoid, "DisplayName"_name).value_or("");
    // A missing number reads as 100: with neither health property set, the tag shows 100 of 100.
    const auto number = [&](dod::Name property) { return tree::float_of(humanoid, property).value_or(100); };
    return Tag{.text = shown.empty() ? dom.name(model) : std::string(shown),
               .position = {x, y, z},
               .health = number("Health"_name),
               .max_health = number("MaxHealth"_name),
               .name_distance = number("NameDisplayDistance"_name),
               .health_distance = number("HealthDisplayDistance"_name),
               .transparency = tree::float_of(head, "Transparency"_name).value_or(0)};
}

}  // namespace

std::vector<Tag> name_tags(const Dom& dom, std::optional<Id> own_character) {
    std::vector<Tag> tags;
    for (const Id id : dom.of_class("Humanoid"_name)) {
        const Instance& humanoid = dom.get(id);
        // While `own_character` is empty, the comparison is false for a Humanoid with a parent, so
        // nobody is left out.
        if (!humanoid.parent || humanoid.parent == own_character) continue;
        if (std::optional<Tag> tag = tag_of(dom, humanoid, *humanoid.parent)) tags.push_back(*std::move(tag));
    }
    return tags;
}

}  // namespace client::coregui

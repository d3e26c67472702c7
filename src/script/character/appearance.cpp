/*
 * Gives characters their body colours and head meshes. dress fetches the text at the player's
 * address and passes it to wear, which has body_colours pick out the numbers and paint set them on
 * the parts. The text is searched for known keys, not parsed as a whole, so a colour that it lacks
 * is simply left out. Head meshes are a separate job that needs no fetch.
 */
#include "script/character/appearance.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/result.h"
#include "base/text.h"
#include "dod/vazozidoda.h"
#include "script/character/model.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "script/reflection/classes.h"

namespace script::character {
namespace {

using dod::Id;
using dod::dom::Dom;

constexpr dod::types::Enum kHeadMeshType{0};

struct ColourKey {
    std::string_view quoted;
    std::string_view part;
};

// The quotation marks belong to each key, so that it does not match inside a longer name. The
// order here is the order of the colours that body_colours answers.
constexpr ColourKey kColourKeys[] = {
    {R"("headColorId")", "Head"},        {R"("torsoColorId")", "Torso"},
    {R"("leftArmColorId")", "Left Arm"}, {R"("rightArmColorId")", "Right Arm"},
    {R"("leftLegColorId")", "Left Leg"}, {R"("rightLegColorId")", "Right Leg"},
};

std::optional<std::uint32_t> number_after(std::string_view text, std::string_view key) {
    const std::string_view rest = TRY_OR(std::nullopt, base::split_once(text, key)).second;
    const std::string_view value = base::trim_start(TRY_OR(std::nullopt, base::split_once(rest, ":")).second);
    // After the key and the colon of "headColorId": 24, the rest begins with 24 and a comma; the
    // digits end at the comma, which gives 24.
    return base::parse_integer<std::uint32_t>(
        {value.begin(), std::ranges::find_if_not(value, base::is_digit)});
}

}  // namespace

std::vector<BodyColour> body_colours(std::string_view appearance) {
    std::vector<BodyColour> colours;
    for (const ColourKey& key : kColourKeys) {
        if (const auto number = number_after(appearance, key.quoted)) colours.push_back({key.part, *number});
    }
    return colours;
}

std::size_t paint(Dom& dom, Id model, std::span<const BodyColour> colours) {
    std::size_t painted = 0;
    for (const BodyColour& colour : colours) {
        const std::optional<Id> part = dom.find_child(model, colour.part);
        if (!part) continue;
        const auto [r, g, b] = dod::vazozidoda::rgb(colour.number);
        // The number and the colour that it stands for are set together, so that the two
        // properties agree.
        dom.set(*part, "VazozIdoda"_name, dod::types::VazozIdoda{colour.number});
        dom.set(*part, "Color"_name, dod::types::Color3::from_bytes(r, g, b));
        ++painted;
    }
    return painted;
}

std::optional<std::string> appearance_address(const Dom& dom, Id player) {
    const auto address = tree::text_of(dom.get(player), "CharacterAppearance"_name).value_or("");
    // Trimming serves only the test for a blank; the address goes back as it was stored, in a copy
    // of its own.
    if (base::trim_start(address).empty()) return std::nullopt;
    return std::string(address);
}

void wear(Dom& dom, Id character, std::string_view appearance) {
    paint(dom, character, body_colours(appearance));
}

void dress(runtime::Runtime& runtime, Id player, Id character) {
    const std::string address = TRY_OR(, appearance_address(runtime.dom(), player));
    if (const auto appearance = runtime.host().http_get(address)) wear(runtime.dom(), character, *appearance);
}

bool give_head_mesh(Dom& dom, Id model) {
    const Id head = TRY_OR(false, dom.find_child(model, "Head"));
    const auto is_mesh = [&](Id child) {
        return classes::is_a(dom.get(child).class_name, "DataModelMesh"_name);
    };
    if (!classes::is_a(dom.get(head).class_name, "BasePart"_name)) return false;
    // Whatever derives from DataModelMesh counts, so a Head with a shape of its own keeps it, and
    // a second call adds nothing.
    if (std::ranges::any_of(dom.children(head), is_mesh)) return false;
    dom.set(tree::insert_named(dom, "SpecialMesh"_name, "Mesh", head), "MeshType"_name, kHeadMeshType);
    return true;
}

std::size_t give_every_head_a_mesh(Dom& dom) {
    std::size_t added = 0;
    // A true answer adds 1, so the sum counts the meshes made, not the characters visited.
    for (const Id model : every_character(dom)) added += give_head_mesh(dom, model);
    return added;
}

}  // namespace script::character

#include "script/character/model.h"

#include "base/result.h"
#include "script/core/tree.h"
#include "script/values/cframe.h"

namespace script::character {

using dod::Id;
using dod::dom::Dom;

std::optional<Id> character_of(const Dom& dom, Id player) {
    return tree::follow(dom, player, "Character"_name);
}

std::optional<Id> root_of(const Dom& dom, Id model) {
    const std::optional<Id> root = dom.find_child(model, "HumanoidRootPart");
    return root ? root : dom.find_child(model, "Torso");
}

bool has_humanoid(const Dom& dom, Id model) {
    return dom.find_child_of_class(model, "Humanoid"_name).has_value();
}

std::vector<Id> every_character(const Dom& dom) {
    std::vector<Id> models;
    for (const Id humanoid : dom.of_class("Humanoid"_name)) {
        if (const std::optional<Id> parent = dom.get(humanoid).parent) models.push_back(*parent);
    }
    return models;
}

Id copy_within(Dom& dom, Id top, std::optional<Id> parent) {
    const Id copy = tree::copy_branch(dom, top, parent, tree::InnerRefs::NameTheCopies);
    for (std::optional<Id> id = copy; id; id = dom.next_below(copy, *id)) {
        dom.unset(*id, "TarnelEngineStarted"_name);
    }
    return copy;
}

std::vector<Id> graft(Dom& dom, const Dom& source, std::optional<Id> parent) {
    const dod::dom::IdMap copies = dom.absorb(source);
    std::vector<Id> roots;
    for (const Id root : source.roots()) dom.reparent(roots.emplace_back(*copies[root]), parent);
    return roots;
}

void face_the_default_way(Dom& dom, Id model) {
    using namespace values;
    const std::optional<Id> root = root_of(dom, model);
    const std::optional<CFrame> pivot = root ? tree::placement(dom.get(*root)) : std::nullopt;
    if (!pivot) return;
    const CFrame turn_back{pivot->position, inverse(*pivot).rotation};
    for (std::optional<Id> id = model; id; id = dom.next_below(model, *id)) {
        if (const std::optional<CFrame> frame = tree::placement(dom.get(*id))) {
            tree::set_placement(dom, *id,
                                times(turn_back, {frame->position - pivot->position, frame->rotation}));
        }
    }
}

}  // namespace script::character

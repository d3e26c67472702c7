/*
 * Finds character models and their motors, and copies, imports and turns whole models. A model put
 * away by `set_aside` is recognised by `is_set_aside`, which `every_character` and `every_motor`
 * use to leave it out. The copying functions return ids that are valid in the receiving tree.
 */
#include "script/character/model.h"

#include "base/result.h"
#include "script/core/tree.h"
#include "script/values/cframe.h"

namespace script::character {

using dod::Id;
using dod::dom::Dom;

namespace {

// Both signs are needed. The mark is not cleared when a model returns to the tree, so having a
// parent must overrule it; and a model that merely has no parent is still listed.
bool is_set_aside(const Dom& dom, Id model) {
    return !dom.get(model).parent && dom.get(model).get_or("TarnelSetAside"_name, false);
}

}  // namespace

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

void set_aside(Dom& dom, Id model) {
    dom.reparent(model, std::nullopt);
    dom.set(model, "TarnelSetAside"_name, true);
}

std::vector<Id> every_character(const Dom& dom) {
    std::vector<Id> models;
    for (const Id humanoid : dom.of_class("Humanoid"_name)) {
        const std::optional<Id> model = dom.get(humanoid).parent;
        if (model && !is_set_aside(dom, *model)) models.push_back(*model);
    }
    return models;
}

std::vector<Id> every_motor(const Dom& dom) {
    std::vector<Id> motors = dom.of_class("Motor6D"_name).to_vector();
    std::erase_if(motors, [&](Id motor) {
        // Expects the motor in a part and the part directly in the model. A motor placed otherwise
        // is kept, since no model put away is found two levels up.
        const std::optional<Id> part = dom.get(motor).parent;
        const std::optional<Id> model = part ? dom.get(*part).parent : std::nullopt;
        return model && is_set_aside(dom, *model);
    });
    return motors;
}

Id copy_within(Dom& dom, Id top, std::optional<Id> parent) {
    const Id copy = tree::copy_branch(dom, top, parent, tree::InnerRefs::NameTheCopies);
    // The walk begins with the copy's own top. The mark comes along from the original and has to
    // go, or the copied scripts would pass for started ones.
    for (std::optional<Id> id = copy; id; id = dom.next_below(copy, *id)) {
        dom.unset(*id, "TarnelEngineStarted"_name);
    }
    return copy;
}

std::vector<Id> graft(Dom& dom, const Dom& source, std::optional<Id> parent) {
    const dod::dom::IdMap copies = dom.absorb(source);
    std::vector<Id> roots;
    // Ids of the source mean nothing in this tree, so each root is looked up in the map that
    // `absorb` returns. The result follows the order of the source's roots.
    for (const Id root : source.roots()) dom.reparent(roots.emplace_back(*copies[root]), parent);
    return roots;
}

void face_the_default_way(Dom& dom, Id model) {
    using namespace values;
    const std::optional<Id> root = root_of(dom, model);
    // Taken once before the loop, because the root part is itself moved there. Without a root part
    // or a placement the model stays as it is.
    const std::optional<CFrame> pivot = root ? tree::placement(dom.get(*root)) : std::nullopt;
    if (!pivot) return;
    const CFrame turn_back{pivot->position, inverse(*pivot).rotation};
    for (std::optional<Id> id = model; id; id = dom.next_below(model, *id)) {
        if (const std::optional<CFrame> frame = tree::placement(dom.get(*id))) {
            // Each offset from the pivot is turned back and the pivot's position added again. The
            // root's own offset is 0, so it keeps its place while its rotation cancels out to the
            // identity.
            tree::set_placement(dom, *id,
                                times(turn_back, {frame->position - pivot->position, frame->rotation}));
        }
    }
}

}  // namespace script::character

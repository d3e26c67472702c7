/*
 * Keeps the tree that scripts see in step with what the server sends. One half mirrors the parts
 * of a space as instances in the Workspace, and remembers them by part id between calls. The other
 * half copies a whole content tree in, folds its roots into services that are already there, and
 * then mends the references that named a folded root.
 */
#include "client/link/world_tree.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "client/coregui/tree.h"
#include "script/core/tree.h"
#include "world/property.h"

namespace client::connection {
namespace {

using dod::dom::Dom;
using world::property::to_vector3;

void describe(Dom& dom, dod::Id instance, const world::part::Part& part) {
    // Matches the five properties set below. They are written for new and reused instances alike,
    // which also undoes a script's changes to them.
    dom.reserve_properties(instance, 5);
    dom.set(instance, "CFrame"_name, dod::types::CFrame{to_vector3(part.position), part.rotation.m});
    dom.set(instance, "Size"_name, to_vector3(part.size));
    dom.set(instance, "Transparency"_name, part.transparency);
    dom.set(instance, "CanCollide"_name, part.collidable);
    dom.set(instance, "Divadued"_name, part.pinned);
}

/// Makes the Refs of the instances from `first` on name the replacements of the merged roots.
void redirect_refs(Dom& dom, dod::Id first, const std::unordered_map<dod::Id, dod::Id>& merged) {
    // Changes are gathered first and written after the inner loop, because setting a property
    // while walking the same properties could upset the walk.
    std::vector<std::pair<dod::Name, dod::Id>> stale;
    for (dod::Id id = first; id < dom.size(); ++id) {
        stale.clear();
        for (const auto& [name, value] : dom.get(id).properties) {
            const auto* ref = value.get_if<dod::types::Ref>();
            const auto found = ref && ref->id ? merged.find(*ref->id) : merged.end();
            if (found != merged.end()) stale.emplace_back(name, found->second);
        }
        for (const auto& [name, target] : stale) dom.set(id, name, dod::types::Ref{target});
    }
}

}  // namespace

void GroundParts::mirror(Dom& dom, const world::space::Space& space) {
    const dod::Id workspace = coregui::service(dom, "Workspace"_name);
    // Whatever is still in here after the loop has left the space. With parts 1 and 2 before and 2
    // and 3 now, 2 keeps its instance, 3 gets a new one and 1 is destroyed.
    auto leftovers = std::exchange(instances_, {});
    instances_.reserve(space.parts().size());
    for (const world::part::Part& part : space.parts()) {
        const auto kept = leftovers.extract(part.id);
        // An instance may have been destroyed since the last call, in which case the part gets a
        // fresh one.
        const bool reusable = kept && !dom.get(kept.mapped()).destroyed;
        const dod::Id instance = reusable ? kept.mapped() : dom.insert("Part"_name, "Part", workspace);
        describe(dom, instance, part);
        instances_.emplace(part.id, instance);
    }
    for (const auto& [part, instance] : leftovers) dom.destroy(instance);
}

std::size_t merge_content(Dom& dom, const Dom& content) {
    const dod::Id game = script::tree::data_model(dom);
    const auto key_of = [&](dod::Id id) { return std::pair(dom.get(id).class_name.text(), dom.name(id)); };
    // The sender chooses how many roots there are, so they are not each compared with all the others.
    std::map<std::pair<std::string_view, std::string>, dod::Id> services;
    for (const dod::Id child : dom.children(game)) services.emplace(key_of(child), child);

    // Must be read before `absorb`: the copies take the ids from here on, and only they can hold
    // references to copied roots.
    const auto first_copy = static_cast<dod::Id>(dom.size());
    const dod::dom::IdMap copies = dom.absorb(content);
    std::unordered_map<dod::Id, dod::Id> merged;
    for (const dod::Id root : content.roots()) {
        const dod::Id copy = *copies[root];
        // A root without a match enters the map too, so a later root of the same class and name is
        // folded into it.
        const auto [service, is_new] = services.emplace(key_of(copy), copy);
        if (is_new) {
            dom.reparent(copy, game);
            continue;
        }
        // Walks a copy of the list, since reparenting takes children out of the original. They
        // must be gone before the copy is destroyed.
        for (const dod::Id child : dom.children(copy).to_vector()) dom.reparent(child, service->second);
        dom.destroy(copy);
        merged.emplace(copy, service->second);
    }
    // Waits for the loop to end, as a reference may name a root that is folded later than its
    // holder.
    if (!merged.empty()) redirect_refs(dom, first_copy, merged);
    return content.roots().size();
}

}  // namespace client::connection

#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "dod/dom.h"
#include "render/content/resolver.h"
#include "render/scene/scene.h"

namespace render::scene {

/// The box of a Part, Seat, MeshPart, WedgePart, TrussPart, SpawnLocation, UnionOperation or CornerWedgePart.
/// None for another class, and for a part that is invisible or holds a number that is not finite.
std::optional<Solid> solid_of(const dod::dom::Dom& dom, dod::Id id);

/// What boxes cannot show of some parts.
struct ShapedParts {
    /// The parts that are not boxes, and the decals of all.
    std::vector<parts::MeshDraw> meshes;
    /// The parts that are not to be drawn as boxes too.
    std::unordered_set<dod::Id> ids;
};

/// The shapes and decals of the parts that are in the world.
ShapedParts shaped_parts(const dod::dom::Dom& dom, const content::Resolver& resolver);

/// The shapes and decals of the parts below an instance.
ShapedParts shaped_parts_under(const dod::dom::Dom& dom, const content::Resolver& resolver, dod::Id top);

/// All that the parts in the world show.
struct DrawnParts {
    std::vector<Solid> solids;
    std::vector<parts::MeshDraw> meshes;
};

/// `shaped_parts`, and the box of every other part in the world.
DrawnParts drawn_parts(const dod::dom::Dom& dom, const content::Resolver& resolver);

/// The parts that the world shows, class by class.
std::vector<dod::Id> parts_in_the_world(const dod::dom::Dom& dom);

}  // namespace render::scene

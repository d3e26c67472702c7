#pragma once

#include <vector>

#include "dod/dom.h"
#include "render/scene/parts.h"

namespace render::scene {

/// The ground and water of the Terrain in a tree's Workspace, cut into tiles. A grid that does not decode
/// draws nothing. Each thread meshes a grid once for as long as it is asked for the same one.
std::vector<parts::MeshDraw> terrain_draws(const dod::dom::Dom& dom);

}  // namespace render::scene

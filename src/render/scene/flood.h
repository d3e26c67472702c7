#pragma once

#include <span>

#include "world/terrain.h"

namespace render::scene {

/// Leaves only the water of a smooth grid, with its surface carried over any shallows and on a little way
/// into the banks, under their tops. Meshed like that it lies flat, the ground draws its shore, and its bed
/// and rim are buried instead of fighting the ground.
void flood_banks_and_remove_ground(std::span<world::terrain::Chunk> chunks);

}  // namespace render::scene

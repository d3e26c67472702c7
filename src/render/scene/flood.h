#pragma once

#include <span>

#include "world/terrain.h"

namespace render::scene {

/// Leaves only the water of a smooth grid, with its surface carried on a little way into the banks. Meshed
/// like that it lies flat, the ground draws its shore, and its bed is buried instead of fighting the ground.
void flood_banks_and_remove_ground(std::span<world::terrain::Chunk> chunks);

}  // namespace render::scene

#pragma once

#include "local/place/builder.h"
#include "net/to_client.h"

/// The land: a level green at height 0, a shallow lake north of it, and mountains all round.
namespace local::valley {

/// The middle of the valley.
inline constexpr Vec3 kMiddle{0, 0, -35};

/// How far from the middle a player can walk, in studs.
inline constexpr float kRadius = 112;

/// The height of the lake's surface.
inline constexpr float kWaterLevel = -3.3f;

/// The point of the ground, or of the lake's bed, above or below (x, z).
Vec3 ground_at(float x, float z);

/// What the client draws.
net::packet::to_client::Terrain terrain();

/// Adds the unseen floor and fence that stand in for the terrain, which a client never collides with.
void add_floor(const Builder& build);

}  // namespace local::valley

#pragma once

#include "dod/geometry.h"

/// Mixes transforms: positions along a line, rotations along the shorter arc.
namespace script::keyframes {

/// A rotation's axis times its angle in radians.
using RotationVector = dod::types::Vector3;

/// The vector of a rotation, at most a half turn long.
RotationVector axis_angle_of(const dod::types::Rotation& rotation);

/// The rotation of a vector.
dod::types::Rotation rotation_of(RotationVector vector);

/// The weighted sum of two rotations, taken the shorter way round. The weights should add up to 1.
RotationVector lerp_axis_angle(RotationVector p, RotationVector q, float weight_p, float weight_q);

/// The mix of two transforms in the proportion of their weights. One without weight gives the other.
dod::types::CFrame interpolate(const dod::types::CFrame& a, const dod::types::CFrame& b, float weight_a,
                               float weight_b);

/// From `a` at an `alpha` of 0 or less to `b` at 1 or more.
dod::types::CFrame blend(const dod::types::CFrame& a, const dod::types::CFrame& b, float alpha);

}  // namespace script::keyframes

#pragma once

#include <array>

#include "dod/geometry.h"
#include "script/values/vector3.h"

/// Frames as scripts compute with them, in 32-bit steps. No rotation is ever checked or repaired: the
/// functions that invert one take its transpose. Angles are radians.
namespace script::values {

using dod::types::CFrame;
using dod::types::Rotation;

/// Rx(x) Ry(y) Rz(z).
Rotation from_euler_angles_xyz(float x, float y, float z);

/// Ry(y) Rx(x) Rz(z).
Rotation from_euler_angles_yxz(float x, float y, float z);

/// A turn about an axis of any length. A zero axis gives a scaling by the cosine.
Rotation from_axis_angle(Vector3 axis, float angle);

/// The rotation of a quaternion of any length; the identity for a vanishing one.
Rotation from_quaternion(float x, float y, float z, float w);

/// The matrix with these columns.
Rotation from_columns(Vector3 right, Vector3 up, Vector3 back);

/// The frame at `position` that faces the target. Its rotation is all zero when the two coincide.
CFrame look_at(Vector3 position, Vector3 target);

/// The frame's axes in world space. It looks along its negative Z.
Vector3 right_vector(const CFrame& frame);
Vector3 up_vector(const CFrame& frame);
Vector3 look_vector(const CFrame& frame);

/// Places `b` within the space of `a`.
CFrame times(const CFrame& a, const CFrame& b);

/// The frame that undoes this one.
CFrame inverse(const CFrame& frame);

/// A point, or a direction, taken out of the frame's own space or into it.
Vector3 point_to_world_space(const CFrame& frame, Vector3 point);
Vector3 point_to_object_space(const CFrame& frame, Vector3 point);
Vector3 vector_to_world_space(const CFrame& frame, Vector3 vector);
Vector3 vector_to_object_space(const CFrame& frame, Vector3 vector);

/// The angles from which `from_euler_angles_xyz` makes the frame's rotation.
Vector3 to_euler_angles_xyz(const CFrame& frame);

/// Blends the twelve entries one by one, with `alpha` clamped to 0 to 1.
CFrame lerp(const CFrame& from, const CFrame& to, float alpha);

/// The position, then the rotation in row order.
std::array<float, 12> components(const CFrame& frame);

}  // namespace script::values

#pragma once

#include "script/binding/context.h"
#include "script/input/event.h"

/// The motion events of UserInputService. Each sensor has one InputObject, which every reading updates.
namespace script::input {

/// How the device lies, as a quaternion of any length.
struct Attitude {
    float x = 0, y = 0, z = 0, w = 1;
};

/// Fires DeviceAccelerationChanged.
void fire_acceleration(Context context, Vector3 acceleration);

/// Fires DeviceGravityChanged.
void fire_gravity(Context context, Vector3 gravity);

/// Fires DeviceRotationChanged, with the attitude as a CFrame.
void fire_rotation(Context context, Vector3 rate, Attitude attitude);

}  // namespace script::input

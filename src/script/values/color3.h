#pragma once

#include "dod/payloads.h"

namespace script::values {

using dod::types::Color3;

/// A colour by hue, in turns, saturation and value.
struct Hsv {
    float hue, saturation, value;
};

/// The hue wraps around; nothing is clamped.
Color3 from_hsv(float hue, float saturation, float value);

/// A grey has hue and saturation 0.
Hsv to_hsv(Color3 colour);

}  // namespace script::values

#pragma once

#include <cstdint>

#include "dod/payloads.h"

/// The arithmetic of tweens, all in 32-bit steps.
namespace script::tween {

/// The Enum.EasingStyle numbers that have a curve; every other number is linear.
enum class Style : std::uint32_t { Linear, Sine, Back, Quad, Quart, Quint };

/// The Enum.EasingDirection numbers; every other number acts as `Out`.
enum class Direction : std::uint32_t { In, Out, InOut };

/// The eased progress: 0 at the start and 1 at the end, which `Style::Back` overshoots.
float factor(Style style, Direction direction, float elapsed, float duration);

/// The value `fraction` of the way from one to the other. Offsets are rounded, and wrap at 32 bits.
dod::types::UDim2 between(const dod::types::UDim2& from, const dod::types::UDim2& to, float fraction);

}  // namespace script::tween

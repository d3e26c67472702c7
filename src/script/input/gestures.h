#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dod/dom.h"
#include "script/binding/context.h"
#include "script/input/event.h"

/// The touch events of UserInputService. Points come in window coordinates; `processed` says that the GUI
/// took the touch.
namespace script::input {

/// A point of the window in GUI coordinates.
Vector2 without_inset(const dod::dom::Dom& dom, Vector2 point);

/// The touch positions that scripts are told: the points in GUI coordinates.
std::vector<Vector2> positions(const dod::dom::Dom& dom, std::span<const Vector2> points);

/// Fires the state's input event, then TouchStarted, TouchMoved or TouchEnded. No action is asked.
void fire_touch(Context context, const Event& event, bool processed);

/// Fires TouchTap.
void fire_tap(Context context, Vector2 point, bool processed);

/// Fires TouchPinch.
void fire_pinch(Context context, std::span<const Vector2> points, State state, bool processed, float scale,
                float velocity);

/// Fires TouchLongPress.
void fire_long_press(Context context, std::span<const Vector2> points, State state, bool processed);

/// Fires TouchPan.
void fire_pan(Context context, std::span<const Vector2> points, Vector2 translation, Vector2 velocity,
              State state, bool processed);

/// Fires TouchSwipe. `direction` is the name of an Enum.SwipeDirection item.
void fire_swipe(Context context, std::string_view direction, std::int32_t touches, bool processed);

}  // namespace script::input

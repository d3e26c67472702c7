/*
 * Turns touches and recognised gestures into events of UserInputService. The gesture functions
 * move window points into GUI coordinates by taking off the inset, then pass them to
 * fire_on_service with the details of the gesture. A raw touch takes another path: it gets an
 * InputObject from object_for, and that object goes out with two events.
 */
#include "script/input/gestures.h"

#include <utility>

#include "script/input/gui_query.h"
#include "script/input/service.h"

namespace script::input {

// With a left inset of 0 and a top inset of 36, the window point (100, 50) becomes (100, 14).
// Nothing is clamped, so a point inside the top inset gets a negative y.
Vector2 without_inset(const dod::dom::Dom& dom, Vector2 point) {
    const gui_query::Insets insets = gui_query::inset_of(dom);
    return {point.x - insets.left, point.y - insets.top};
}

std::vector<Vector2> positions(const dod::dom::Dom& dom, std::span<const Vector2> points) {
    std::vector<Vector2> moved;
    for (const Vector2 point : points) moved.push_back(without_inset(dom, point));
    return moved;
}

void fire_touch(Context context, const Event& event, bool processed) {
    // Indexed by the number of the State, so the order here must stay that of the enum.
    static const dod::Name touch_events[] = {"TouchStarted"_name, "TouchMoved"_name, "TouchEnded"_name};
    runtime::Runtime& runtime = context.runtime();
    // Made once and given to both events, so that a script can match them by their object.
    const Ref object(context, reference_to(context, object_for(runtime, service_of(runtime.dom()), event)));
    fire_on_service(context, input_event(event.state), object, processed);
    fire_on_service(context, touch_events[std::to_underlying(event.state)], object, processed);
}

void fire_tap(Context context, Vector2 point, bool processed) {
    // The single point is viewed as a span of one, so scripts get a list here as they do for the
    // other gestures.
    fire_on_service(context, "TouchTap"_name, positions(context.runtime().dom(), {&point, 1}), processed);
}

void fire_pinch(Context context, std::span<const Vector2> points, State state, bool processed, float scale,
                float velocity) {
    fire_on_service(context, "TouchPinch"_name, positions(context.runtime().dom(), points), scale, velocity,
                    state_item(state), processed);
}

void fire_long_press(Context context, std::span<const Vector2> points, State state, bool processed) {
    fire_on_service(context, "TouchLongPress"_name, positions(context.runtime().dom(), points),
                    state_item(state), processed);
}

void fire_pan(Context context, std::span<const Vector2> points, Vector2 translation, Vector2 velocity,
              State state, bool processed) {
    fire_on_service(context, "TouchPan"_name, positions(context.runtime().dom(), points), translation,
                    velocity, state_item(state), processed);
}

void fire_swipe(Context context, std::string_view direction, std::int32_t touches, bool processed) {
    // A swipe carries no positions. An unknown direction does not fail, because enum_value then
    // gives an item numbered 0.
    fire_on_service(context, "TouchSwipe"_name, enum_value("SwipeDirection", direction), touches, processed);
}

}  // namespace script::input

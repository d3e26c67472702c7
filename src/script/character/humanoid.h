#pragma once

#include <cstdint>
#include <string_view>

#include "dod/dom.h"
#include "script/binding/context.h"

/// Tells scripts what the controller and the server learn about humanoids. Handlers run at the next step.
namespace script::character {

/// The name of a controller state; "Running" for a number that has none.
std::string_view state_name(std::uint8_t number);

/// The humanoid's stored state, "Running" without one. Good until the state is written.
std::string_view state_of(const dod::dom::Dom& dom, dod::Id humanoid);

/// Fires the humanoid's event for the start or the end of a state. Entering "Dead" breaks the joints first.
void state_event(Context context, dod::Id humanoid, std::string_view state, bool entering, float speed);

/// Reports the local humanoid's state and its speed in studs a second, changed or not.
void moving(Context context, std::uint8_t state, float speed);

/// Reports the local humanoid's health. A change to 0 or below kills it.
void health(Context context, float health, float max_health);

/// Whether its stored state is "Dead".
bool is_dead(const dod::dom::Dom& dom, dod::Id humanoid);

/// Takes all its health, breaks its model's joints and fires Died. False when it was dead already.
bool kill(Context context, dod::Id humanoid);

/// Destroys every Weld, Snap, Glue, Motor and Motor6D in the model.
void break_joints(dod::dom::Dom& dom, dod::Id model);

/// Seats the humanoid in `seat`, or stands it up from whichever seat it has.
void take_the_seat(Context context, dod::Id humanoid, bool seated, dod::Id seat);

}  // namespace script::character

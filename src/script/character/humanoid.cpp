/*
 * Turns reported state numbers and health values into property writes and script events on a
 * humanoid. `moving` and `health` act on the runtime's local humanoid, while the other functions
 * are told which one. They share the stored HumanoidStateType: `moving` compares the report with
 * it, overwrites it and then fires through `state_event`, which looks the event up in one table.
 * `health` hands over to `kill` when a changed value is 0 or less, and `kill` also goes through
 * `state_event`, where the joints are broken. Properties are written before the events that
 * announce them, so that handlers find the new values.
 */
#include "script/character/humanoid.h"

#include <algorithm>
#include <optional>
#include <string>

#include "script/bridge/handle.h"
#include "script/core/enum_values.h"
#include "script/core/tree.h"

namespace script::character {
namespace {

using dod::Id;
using dod::dom::Dom;

constexpr std::string_view kStateType = "HumanoidStateType";
constexpr std::string_view kRunning = "Running";
constexpr std::string_view kDead = "Dead";

/// The one state of the controller that the enum has no item for.
constexpr std::uint8_t kRunningSlave = 9;

/// What an event carries when its state starts or ends.
enum class Carries { Nothing, Entering, EnteringAndSeat, Speed, Zero };

struct StateEvent {
    std::string_view state;
    std::string_view event;
    Carries carries;

    /// Whether it also fires, with the speed, for as long as the state lasts.
    bool repeats() const { return carries == Carries::Speed || carries == Carries::Zero; }
};

// Several states may share one event, so a move between two of them fires it twice: from Physics
// to Ragdoll, Ragdoll fires with false and then with true. A state without a row has no event of
// its own.
constexpr StateEvent kStateEvents[] = {
    {"Running", "Running", Carries::Speed},
    {"RunningNoPhysics", "Running", Carries::Speed},
    {"Climbing", "Climbing", Carries::Zero},
    {"Swimming", "Swimming", Carries::Zero},
    {"Dead", "Died", Carries::Nothing},
    {"Seated", "Seated", Carries::EnteringAndSeat},
    {"Flying", "FreeFalling", Carries::Entering},
    {"Landed", "FreeFalling", Carries::Entering},
    {"Freefall", "FreeFalling", Carries::Entering},
    {"Physics", "Ragdoll", Carries::Entering},
    {"Ragdoll", "Ragdoll", Carries::Entering},
    {"Jumping", "Jumping", Carries::Entering},
    {"GettingUp", "GettingUp", Carries::Entering},
    {"FallingDown", "FallingDown", Carries::Entering},
    {"PlatformStanding", "PlatformStanding", Carries::Entering},
    {"StrafingNoPhysics", "Strafing", Carries::Entering},
};

// Null for a state without a row, which callers must check before using the result.
const StateEvent* event_of(std::string_view state) {
    const StateEvent* row = std::ranges::find(kStateEvents, state, &StateEvent::state);
    return row != std::end(kStateEvents) ? row : nullptr;
}

// StateChanged carries enum items, and "RunningSlave" has none, so it is reported as Running.
const enums::EnumItem* item_of(std::string_view state) {
    const enums::EnumItem* item = enums::item_named(kStateType, state);
    return item ? item : enums::item_named(kStateType, kRunning);
}

// Events and writes made through this handle carry the game script identity, whoever caused them.
bridge::Handle handle_of(Context context, Id id) {
    return bridge::handle(context.runtime(), id, security::Identity::GameScript);
}

// The search starts at the humanoid's parent, as the joints are spread over the model and not kept
// below the humanoid. Without a parent there is nothing to break.
void fall_apart(Dom& dom, Id humanoid) {
    if (const std::optional<Id> model = dom.get(humanoid).parent) break_joints(dom, *model);
}

}  // namespace

std::string_view state_name(std::uint8_t number) {
    // The number 9 is tested before the lookup, which would otherwise turn it into "Running".
    return number == kRunningSlave ? "RunningSlave" : enums::name_of(kStateType, number).value_or(kRunning);
}

std::string_view state_of(const Dom& dom, Id humanoid) {
    return tree::text_of(dom.get(humanoid), "HumanoidStateType"_name).value_or(kRunning);
}

// Leaves HumanoidStateType alone: `moving` and `kill` write it before they call this. `speed`
// matters only to rows marked Speed.
void state_event(Context context, Id humanoid, std::string_view state, bool entering, float speed) {
    const StateEvent* row = event_of(state);
    if (!row) return;
    const bridge::Handle self = handle_of(context, humanoid);
    if (entering && state == kDead) fall_apart(self.dom(), humanoid);

    const dod::Name event(row->event);
    switch (row->carries) {
        case Carries::Nothing: return self.fire(context, event);
        case Carries::Entering: return self.fire(context, event, entering);
        case Carries::Speed: return self.fire(context, event, speed);
        // The start and the end of such a state report 0. The real speed comes from `moving` while
        // the state lasts.
        case Carries::Zero: return self.fire(context, event, 0);
        case Carries::EnteringAndSeat:
            // The seat is whatever SeatPart names at this moment, so it has to be written before
            // the state is entered if handlers are to receive it.
            return self.fire(context, event, entering, self.child(self.instance().ref("SeatPart"_name)));
    }
}

void moving(Context context, std::uint8_t state, float speed) {
    const std::optional<Id> humanoid = context.runtime().local_humanoid();
    if (!humanoid) return;
    const bridge::Handle self = handle_of(context, *humanoid);
    const std::string_view entered = state_name(state);
    // Compares the raw property and not `state_of`, whose default would hide a missing state. A
    // humanoid with nothing stored thus enters Running on its first report and fires the events
    // for it.
    const bool lasts = tree::text_of(self.instance(), "HumanoidStateType"_name) == entered;
    // A copy, because the write on the next line ends the life of the view that `state_of`
    // returns.
    const std::string left(state_of(self.dom(), *humanoid));
    self.set("HumanoidStateType"_name, entered);

    // A lasting state fires again only if its event carries a speed; a lasting Jumping stays
    // silent.
    if (lasts) {
        const StateEvent* row = event_of(entered);
        if (row && row->repeats()) self.fire(context, dod::Name(row->event), speed);
        return;
    }
    // The old state ends before the new one starts. Going from Running to Jumping at speed 16
    // fires Running with 16, Jumping with true, and then StateChanged with both items.
    state_event(context, *humanoid, left, /*entering=*/false, speed);
    state_event(context, *humanoid, entered, /*entering=*/true, speed);
    self.fire(context, "StateChanged"_name, item_of(left), item_of(entered));
}

void health(Context context, float health, float max_health) {
    const std::optional<Id> humanoid = context.runtime().local_humanoid();
    if (!humanoid) return;
    const bridge::Handle self = handle_of(context, *humanoid);
    // Read before the writes below replace it. It is empty when no health was stored, which
    // differs from every number, so the first report always counts as a change.
    const std::optional<float> before = tree::float_of(self.instance(), "Health"_name);
    self.set("MaxHealth"_name, max_health);
    self.set("Health"_name, health);
    // Repeated reports of the same health end here, so a steady 0 does not reach `kill` again. A
    // new maximum alone is stored without firing HealthChanged.
    if (before == health) return;
    self.fire(context, "HealthChanged"_name, health);
    // With 30 stored, a report of -5 fires HealthChanged with -5; `kill` then stores 0 in its
    // place.
    if (health <= 0) kill(context, *humanoid);
}

bool is_dead(const Dom& dom, Id humanoid) {
    return state_of(dom, humanoid) == kDead;
}

bool kill(Context context, Id humanoid) {
    const bridge::Handle self = handle_of(context, humanoid);
    // This check makes a second call harmless: the state written below is what it looks for, so
    // Died is not fired twice for one death.
    if (is_dead(self.dom(), humanoid)) return false;
    self.set("Health"_name, 0.0f);
    self.set("HumanoidStateType"_name, kDead);
    self.fire(context, "HealthChanged"_name, 0);
    state_event(context, humanoid, kDead, /*entering=*/true, 0);
    return true;
}

void break_joints(Dom& dom, Id model) {
    const dod::Name joints[] = {"Weld"_name, "Snap"_name, "Glue"_name, "Motor"_name, "Motor6D"_name};
    for (const Id id : dom.descendants(model)) {
        // Class names are compared exactly, so a joint of some other class stays, even one derived
        // from these.
        if (std::ranges::find(joints, dom.get(id).class_name) != std::end(joints)) dom.destroy(id);
    }
}

void take_the_seat(Context context, Id humanoid, bool seated, Id seat) {
    Dom& dom = context.runtime().dom();
    const std::optional<Id> left = tree::follow(dom, humanoid, "SeatPart"_name);
    const std::optional<Id> taken = seated ? std::optional(seat) : std::nullopt;
    // Sitting down again in the same seat, or standing up without one, writes nothing and fires
    // nothing.
    if (left == taken) return;

    // Writes one end of the link and fires Changed there with the property's name. An empty target
    // clears the ref.
    const auto point = [&](Id id, dod::Name property, std::optional<Id> target) {
        dom.set(id, property, dod::types::Ref{target});
        handle_of(context, id).fire(context, "Changed"_name, property.text());
    };
    // Both ends of the link are kept in step. Moving from one seat to another clears the old
    // Occupant, sets the new one and then changes SeatPart, which makes three Changed events.
    if (left) point(*left, "Occupant"_name, std::nullopt);
    if (taken) point(*taken, "Occupant"_name, humanoid);
    point(humanoid, "SeatPart"_name, taken);
}

}  // namespace script::character

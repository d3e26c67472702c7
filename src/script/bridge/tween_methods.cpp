/*
 * Moves properties of instances over time, by two routes that meet in set_out and the runtime's
 * start_tween. create turns a table of goals into a Tween that a script can play later and more
 * than once, while the TweenPosition family starts at once and takes its settings as loose
 * options. Start values are read when a tween sets out, not when its recipe is made. The handler
 * table joins the two ends of a Tween: completed connects to it, and play hands it to the
 * callback.
 */
#include <cmath>

#include "script/binding/userdata_type.h"
#include "script/bridge/family.h"
#include "script/bridge/tween_type.h"
#include "script/core/completion.h"
#include "script/core/names.h"
#include "script/gui_values/gui_values.h"

namespace script::bridge {
namespace {

using gui_values::TweenInfo;
using gui_values::UDim2;

/// What one property is to become; a number travels as the X scale.
struct Goal {
    dod::Name property;
    UDim2 value;
    bool scalar = false;
};

/// A recipe for running tweens. It keeps no playback state, so nothing can pause or cancel them.
struct Tween {
    static constexpr Tag kTag = Tag::Tween;

    dod::Id instance;
    TweenInfo info;
    /// Size and Position first, then the numbers.
    std::vector<Goal> goals;
    /// The table of Completed handlers.
    Ref handlers;
};

/// A tween that sets out now, from the property's present value.
tween::Running set_out(const runtime::Runtime& runtime, dod::Id id, const Goal& goal, const TweenInfo& info) {
    // A missing property starts a number at 0 and a place at the default UDim2. fmax turns a
    // negative time into 0, and a NaN as well, since it prefers the operand that is a number.
    const dod::dom::Instance& instance = runtime.dom().get(id);
    return {
        .instance = id,
        .property = goal.property,
        .scalar = goal.scalar,
        .start = goal.scalar ? UDim2{{tree::float_of(instance, goal.property).value_or(0)}}
                             : instance.get_or(goal.property, UDim2{}),
        .goal = goal.value,
        .started = runtime.scheduler().now(),
        .duration = std::fmax(info.time, 0.0f),
        .style = tween::Style{info.easing_style},
        .direction = tween::Direction{info.easing_direction},
    };
}

/// None for what cannot be animated.
std::optional<Goal> goal_of(std::string_view property, Value value) {
    // A number for a property that tweenable turns down falls through; it is no UDim2 either, so
    // the answer is none.
    if (const auto number = value.number(); number && names::tweenable(property)) {
        return Goal{dod::Name(property), {{static_cast<float>(*number)}}, /*scalar=*/true};
    }
    const UDim2* place = value.record<UDim2>();
    if (place && (property == "Size" || property == "Position")) return Goal{dod::Name(property), *place};
    return std::nullopt;
}

Outcome<Tween> create(Context context, const Handle&, const Handle& instance, const TweenInfo& info,
                      const Table& table) {
    std::vector<Goal> goals;
    // A key that cannot be read as text ends the walk and fails the whole call, whereas a goal
    // that cannot be animated is passed over.
    TRY(table.for_each([&](Value key, Value value) -> Outcome<> {
        const std::optional<Goal> goal = goal_of(TRY(key.to<std::string_view>()), value);
        // A number goes to the end and a place before the first number, whatever order the table
        // is walked in. Met as Transparency, Size, Position, the goals end up as Size, Position,
        // Transparency.
        if (goal)
            goals.insert(goal->scalar ? goals.end() : std::ranges::find(goals, true, &Goal::scalar), *goal);
        return {};
    }));
    return Tween{instance.id(), info, std::move(goals), Table(context).ref()};
}

void play(Context context, const Tween& self) {
    for (const Goal& goal : self.goals) {
        tween::Running running = set_out(context.runtime(), self.instance, goal, self.info);
        // The goals share one duration, so the handlers hang on the last alone and hear of one end
        // for each Play, not one for each goal. The test compares addresses, which works only
        // while goal is a reference into the vector.
        if (&goal == &self.goals.back()) {
            running.callback = signal::completion_callback(context, Table(context, self.handlers));
        }
        context.runtime().start_tween(std::move(running), /*replace=*/true);
    }
}

Table completed(const Tween& self, Context context) {
    return signal::completion_connector(context, Table(context, self.handlers));
}

const enums::Item* playback_state(const Tween&) {
    return enums::item_named("PlaybackState", "Begin");
}

void play_on(const Tween&) {}

constexpr Field kTweenFields[] = {
    {"Completed", field<completed>},
    {"PlaybackState", field<playback_state>},
};

constexpr Method kTweenMethods[] = {
    {"Play", bind<play>},
    {"Cancel", bind<play_on>},
    {"Pause", bind<play_on>},
    {"Destroy", bind<play_on>},
};

template <class Enum>
std::uint32_t enum_or(Value value, Enum fallback) {
    return gui_values::enum_number(value).value_or(std::to_underlying(fallback));
}

/// The options are direction, style, time, override and callback; one of the wrong kind counts as absent.
bool begin_tween(const Handle& self, dod::Name property, Value end, Args options) {
    const UDim2* goal = end.record<UDim2>();
    if (!goal) return false;
    // With no options the tween takes one second in the Quad style and the Out direction, replaces
    // nothing and has no callback.
    const TweenInfo info{.time = static_cast<float>(options[2].number().value_or(1)),
                         .easing_style = enum_or(options[1], tween::Style::Quad),
                         .easing_direction = enum_or(options[0], tween::Direction::Out)};
    tween::Running running = set_out(self.runtime(), self.id(), {property, *goal}, info);
    running.callback = options[4].get<Function>();
    return self.runtime().start_tween(std::move(running), options[3].boolean().value_or(false));
}

bool tween_position(const Handle& self, Value position, Args options) {
    return begin_tween(self, "Position"_name, position, options);
}

bool tween_size(const Handle& self, Value size, Args options) {
    return begin_tween(self, "Size"_name, size, options);
}

bool tween_size_and_position(const Handle& self, Value size, Value position, Args options) {
    // The size tween runs on a line of its own because && would skip the second tween if the first
    // was refused. When only the position starts, the answer is false although Position moves.
    const bool sizing = tween_size(self, size, options);
    return tween_position(self, position, options) && sizing;
}

constexpr Method kMethods[] = {
    {"__m_Create", bind<create>},
    {"TweenPosition", bind<tween_position>},
    {"TweenSize", bind<tween_size>},
    {"TweenSizeAndPosition", bind<tween_size_and_position>},
};

}  // namespace

void define_tween_type(Context context) {
    define_type<Tween>(context, {.fields = kTweenFields, .methods = kTweenMethods});
}

Family tween_methods() {
    return kMethods;
}

}  // namespace script::bridge

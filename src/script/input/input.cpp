/*
 * Passes input, clicks, hovering and new log lines on to scripts as events. For plain input, fire
 * creates one InputObject, shows it to the bound actions, and then fires the service's event with
 * their answer. A click is acted out as a fixed series of events on the GUI object itself. For the
 * log, the caller keeps a running count and hands it back at the next call.
 */
#include "script/input/input.h"

#include <utility>

#include "base/result.h"
#include "script/binding/table.h"
#include "script/core/tree.h"
#include "script/input/service.h"

namespace script::input {
namespace {

using dod::Id;

/// Whether a bound action sank the input.
bool run_actions(Context context, const Event& event, const Ref& object) {
    // Input without a key is not offered to the actions and counts as not sunk.
    if (event.key_code == kNoKey) return false;
    // The same answer serves while no function of this name is among the globals.
    const Function run = TRY_OR(false, context.globals().index("__run_action").get<Function>(context));
    const auto results = run.try_call(context, event.key_code, state_item(event.state), object);
    // A failed call, or a first result that is no boolean, counts as not sunk, so the input still
    // reaches the event as unprocessed.
    return results && results->first().get<bool>(context).value_or(false);
}

}  // namespace

void fire(Context context, const Event& event) {
    runtime::Runtime& runtime = context.runtime();
    const Id service = service_of(runtime.dom());
    const Ref object(context, reference_to(context, object_for(runtime, service, event)));
    // Must come before the event, which carries the answer as its last argument.
    const bool processed = run_actions(context, event, object);
    fire_on(context, service, input_event(event.state), object, processed);
}

void click(Context context, Id object, Vector2 point) {
    runtime::Runtime& runtime = context.runtime();
    const Id service = service_of(runtime.dom());
    for (const State state : {State::Begin, State::End}) {
        // Begin and End each get an InputObject of their own, because the state is stored in the
        // object.
        const Id input = object_for(runtime, service, Event::mouse_button(state, "MouseButton1", point));
        fire_on(context, object, input_event(state),
                bridge::handle(runtime, input, security::Identity::GameScript));
    }

    const std::string_view verb = tree::text_of(runtime.dom().get(object), "Verb"_name).value_or("");
    if (!verb.empty()) runtime.do_verb(verb);

    // Scripts get these in the order of a real click: down, up, click and then Activated.
    fire_on(context, object, "MouseButton1Down"_name, point.x, point.y);
    fire_on(context, object, "MouseButton1Up"_name, point.x, point.y);
    fire_on(context, object, "MouseButton1Click"_name);
    fire_on(context, object, "Activated"_name);
}

void hover(Context context, std::optional<Id> entered, std::optional<Id> left, Vector2 point) {
    // Leaving comes first, so when the pointer crosses from one object to another, no script sees
    // it in both.
    if (left) fire_on(context, *left, "MouseLeave"_name, point.x, point.y);
    if (entered) fire_on(context, *entered, "MouseEnter"_name, point.x, point.y);
}

std::uint64_t say_the_new_lines(Context context, std::uint64_t said) {
    const scheduler::OutputLog& log = context.runtime().scheduler();
    const std::uint64_t total = log.log_count();
    if (total <= said) return said;

    const Id service = tree::service_by_class(context.runtime().dom(), "LogService"_name);
    // With 10 lines said and 13 noted, a log that still holds only the last 2 yields 2 events. The
    // answer is 13 even so, and the lost line is not looked for again.
    for (const scheduler::LogLine& line : log.log_since(said)) {
        fire_on(context, service, "MessageOut"_name, line.text,
                enums::item_numbered("MessageType", std::to_underlying(line.kind)));
    }
    return total;
}

}  // namespace script::input

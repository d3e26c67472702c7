/*
 * Supplies what the input events share: the service, their InputObjects, and the enum items and
 * event names for a state. Each call of object_for adds a new object to the service's Inputs
 * folder, after make_room has cleared old ones if the folder is full. Callers then wrap the id
 * with reference_to or a handle of their own before they hand it to scripts.
 */
#include "script/input/service.h"

#include <utility>

#include "script/core/tree.h"

namespace script::input {
namespace {

using dod::Id;
using dod::dom::Dom;

// The gap between the two limits spares a clearing at each event. At 512 children the first 256
// go, and about 256 more events pass before the next clearing.
constexpr std::size_t kFullFolder = 512;
constexpr std::size_t kKeptObjects = 256;

void make_room(runtime::Runtime& runtime, Id folder) {
    Dom& dom = runtime.dom();
    if (dom.children(folder).size() < kFullFolder) return;
    while (dom.children(folder).size() > kKeptObjects) {
        // Taken from the front, so this relies on the folder listing its children in the order
        // they were added.
        const Id oldest = *dom.children(folder).first();
        // Every child taken leaves the folder, whatever its class, so the loop always gets shorter
        // and ends.
        dom.reparent(oldest, std::nullopt);
        // Whatever else a script has put in the folder is not ours to destroy.
        if (dom.get(oldest).class_name == "InputObject"_name) runtime.input_objects().retire(dom, oldest);
    }
}

// A name that the enum does not know is stored as 0.
dod::types::Enum stored_item(std::string_view type, std::string_view name) {
    return {enums::value_of(type, name).value_or(0)};
}

}  // namespace

Id service_of(Dom& dom) {
    return tree::service_by_name(dom, "UserInputService"_name);
}

Id object_for(runtime::Runtime& runtime, Id service, const Event& event) {
    static const dod::types::Variant name = "InputObject";
    const Id folder = tree::ensure_child(runtime.dom(), service, "Folder"_name, "Inputs");
    // Done before the insertion, which leaves the folder with at most 512 children once the new
    // object is in.
    make_room(runtime, folder);

    dod::dom::Properties properties;
    // Matches the number of properties assigned below.
    properties.reserve(6);
    properties.assign("Name"_name, dod::types::Variant(name));
    properties.assign("UserInputType"_name, stored_item("UserInputType", event.user_input_type));
    properties.assign("KeyCode"_name, stored_item("KeyCode", event.key_code));
    properties.assign("UserInputState"_name, dod::types::Enum{std::to_underlying(event.state)});
    properties.assign("Position"_name, event.position);
    properties.assign("Delta"_name, event.delta);
    return runtime.dom().insert("InputObject"_name, "InputObject", folder, std::move(properties));
}

bridge::Handle reference_to(Context context, Id id) {
    return bridge::handle(context.runtime(), id, security::Identity::TarnelGameScript);
}

// An unknown name still gives an item: it bears the texts asked for and the number 0.
enums::EnumItem enum_value(std::string_view type, std::string_view name) {
    if (const enums::Item* item = enums::item_named(type, name)) return *item;
    // An item only views its texts, and those of names last for ever.
    return {dod::Name(type).text(), dod::Name(name).text(), 0};
}

enums::EnumItem state_item(State state) {
    // Relies on each State having the number of its item in UserInputState.
    return *enums::item_numbered("UserInputState", std::to_underlying(state));
}

dod::Name input_event(State state) {
    // Indexed by the number of the State, like the touch events, so Begin, Change and End must
    // keep this order.
    static const dod::Name events[] = {"InputBegan"_name, "InputChanged"_name, "InputEnded"_name};
    return events[std::to_underlying(state)];
}

// This switch and the ones below only store a property of the service. Nothing here reads them
// back or stops events when they are off.
void accelerometer_enabled(Dom& dom, bool enabled) {
    dom.set(service_of(dom), "AccelerometerEnabled"_name, enabled);
}

void gyroscope_enabled(Dom& dom, bool enabled) {
    dom.set(service_of(dom), "GyroscopeEnabled"_name, enabled);
}

void touch_enabled(Dom& dom, bool enabled) {
    dom.set(service_of(dom), "TouchEnabled"_name, enabled);
}

void gamepad_enabled(Dom& dom, bool enabled) {
    dom.set(service_of(dom), "GamepadEnabled"_name, enabled);
}

}  // namespace script::input

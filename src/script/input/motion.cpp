/*
 * Reports the readings of motion sensors as events of UserInputService. The three public functions
 * all go through fire_motion, which finds or creates the sensor's InputObject, updates it and
 * fires the event with it. The object also serves as memory, since its Position holds the previous
 * reading.
 */
#include "script/input/motion.h"

#include "script/core/tree.h"
#include "script/input/service.h"
#include "script/values/cframe.h"

namespace script::input {
namespace {

using dod::Id;
using dod::dom::Dom;
using values::operator-;

Id sensor_object(Dom& dom, std::string_view name, std::string_view input_type) {
    const Id service = service_of(dom);
    // Looked up by name, so each sensor needs a distinct one: acceleration and gravity share an
    // input type but not an object. It lies directly below the service, outside the folder that
    // make_room empties.
    if (const std::optional<Id> found = dom.find_child(service, name)) return *found;
    const Id object = tree::insert_named(dom, "InputObject"_name, name, service);
    dom.set(object, "UserInputType"_name, dod::types::Enum{enum_value("UserInputType", input_type).value});
    dom.set(object, "UserInputState"_name, dod::types::Enum{state_item(State::Change).value});
    return object;
}

template <class... Rest>
void fire_motion(Context context, std::string_view name, std::string_view input_type, dod::Name event,
                 Vector3 reading, const Rest&... rest) {
    Dom& dom = context.runtime().dom();
    const Id object = sensor_object(dom, name, input_type);
    // Must come before Position is set, since it reads the previous reading from there. Readings
    // of (0, 1, 0) and then (0, 3, 0) give deltas of (0, 1, 0), counted from zero, and (0, 2, 0).
    dom.set(object, "Delta"_name, reading - dom.get(object).get_or("Position"_name, Vector3{}));
    dom.set(object, "Position"_name, reading);
    fire_on_service(context, event, reference_to(context, object), rest...);
}

}  // namespace

void fire_acceleration(Context context, Vector3 acceleration) {
    fire_motion(context, "Acceleration", "Accelerometer", "DeviceAccelerationChanged"_name, acceleration);
}

void fire_gravity(Context context, Vector3 gravity) {
    fire_motion(context, "Gravity", "Accelerometer", "DeviceGravityChanged"_name, gravity);
}

void fire_rotation(Context context, Vector3 rate, Attitude attitude) {
    // Only the rotation carries meaning, and the position stays zero. The rate travels in the
    // InputObject, the frame as an extra argument.
    const values::CFrame frame{
        .position = {}, .rotation = values::from_quaternion(attitude.x, attitude.y, attitude.z, attitude.w)};
    fire_motion(context, "Rotation", "Gyro", "DeviceRotationChanged"_name, rate, frame);
}

}  // namespace script::input

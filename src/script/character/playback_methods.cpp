/*
 * Gives scripts control over animations, sounds and motors. Play and Stop serve two kinds of
 * object: a Sound is handled here by writing its properties and firing an event, and anything else
 * is passed on to the animation functions. Arguments left out are replaced by defaults before they
 * are passed on.
 */
#include "script/bridge/family.h"
#include "script/character/animation.h"

namespace script::bridge {
namespace {

using animation::Cause;
using animation::kDefaultFade;
using Number = std::optional<float>;

Handle load_animation(const Handle& self, std::optional<Handle> source) {
    return self.child(
        animation::load(self.dom(), self.id(), source ? std::optional(source->id()) : std::nullopt));
}

// Common to the four sound actions. Both flags are kept equal, and the event fires last so that
// its handlers see the new flags and position.
void set_playing(Context context, const Handle& sound, bool playing, dod::Name event, float position) {
    sound.set("IsPlaying"_name, playing);
    sound.set("Playing"_name, playing);
    sound.set("TimePosition"_name, position);
    sound.fire(context, event);
}

float time_position(const Handle& sound) {
    return tree::float_of(sound.instance(), "TimePosition"_name).value_or(0);
}

void play(Context context, const Handle& self, Number fade, Number weight, Number speed) {
    // A Sound starts from 0 and ignores fade, weight and speed.
    if (self.is_a("Sound"_name)) return set_playing(context, self, true, "Played"_name, 0);
    animation::play(self.runtime(), self.id(),
                    {fade.value_or(kDefaultFade), weight.value_or(1), speed.value_or(1)}, Cause::Script);
}

void stop(Context context, const Handle& self, Number fade) {
    // Stopping rewinds to 0, whereas pausing keeps the position.
    if (self.is_a("Sound"_name)) return set_playing(context, self, false, "Stopped"_name, 0);
    animation::stop(self.runtime(), self.id(), fade.value_or(kDefaultFade), Cause::Script);
}

void pause(Context context, const Handle& self) {
    // The position is read and written back unchanged. Paused at 12.5, a sound still holds 12.5
    // when `resume` reads it.
    set_playing(context, self, false, "Paused"_name, time_position(self));
}

void resume(Context context, const Handle& self) {
    // Fires Played just as `play` does, so a handler can tell the two apart only by the position.
    set_playing(context, self, true, "Played"_name, time_position(self));
}

void adjust_speed(const Handle& self, Number speed) {
    // Without an argument the speed returns to 1, the same default as in `play`.
    animation::adjust_speed(self.dom(), self.id(), speed.value_or(1));
}

void adjust_weight(const Handle& self, Number weight, Number fade) {
    // The weight defaults to 1, and the change takes the default fade unless told otherwise.
    animation::adjust_weight(self.dom(), self.id(), weight.value_or(1), fade.value_or(kDefaultFade));
}

void set_desired_angle(const Handle& self, Number angle) {
    // Does nothing unless the object is a Motor. A missing angle counts as 0 and is written; it
    // does not leave the old one in place.
    if (self.is_a("Motor"_name)) self.set("DesiredAngle"_name, angle.value_or(0));
}

void set_max_velocity(const Handle& self, Number velocity) {
    // Follows the same rule: a missing velocity is stored as 0.
    if (self.is_a("Motor"_name)) self.set("MaxVelocity"_name, velocity.value_or(0));
}

constexpr Method kMethods[] = {
    {"LoadAnimation", bind<load_animation>},
    {"Play", bind<play>},
    {"Stop", bind<stop>},
    {"Pause", bind<pause>},
    {"Resume", bind<resume>},
    {"AdjustSpeed", bind<adjust_speed>},
    {"AdjustWeight", bind<adjust_weight>},
    {"SetDesiredAngle", bind<set_desired_angle>},
    {"SetMaxVelocity", bind<set_max_velocity>},
};

}  // namespace

Family playback_methods() {
    return kMethods;
}

}  // namespace script::bridge

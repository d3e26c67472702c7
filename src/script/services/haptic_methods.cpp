/*
 * Passes motor intensities on to the host, while reading one back answers a constant 0.
 */
#include <cmath>

#include "script/bridge/family.h"
#include "script/bridge/key_name.h"

namespace script::bridge {
namespace {

void set_motor(const Handle& self, Value gamepad, Value motor, float intensity) {
    // fmax picks the number over a NaN, so NaN becomes 0; 1.5 becomes 1.
    self.runtime().host().vibrate(key_name(gamepad).value_or("Gamepad1"), key_name(motor).value_or("Large"),
                                  std::fmin(std::fmax(intensity, 0.0f), 1.0f));
}

constexpr Method kMethods[] = {
    {"SetMotor", bind<set_motor>},
    {"GetMotor", bind<fixed<0>>},
};

}  // namespace

Family haptic_methods() {
    return kMethods;
}

}  // namespace script::bridge

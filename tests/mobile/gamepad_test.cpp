/*
 * Checks how gamepad input is classified and how pads are given their slots.
 */
#include "mobile/gamepad.h"

#include <gtest/gtest.h>

namespace mobile::gamepad {
namespace {

TEST(Gamepad, StateAndReportedPressureDependOnTheKindOfInput) {
    using enum InputState;
    // Triggers keep their analogue pressure and are Moved between 0 and 1. Other buttons snap to 1
    // for a pressure above 0, even 0.01, and to 0 otherwise. A thumbstick is judged by x and y and
    // reports no pressure, while an unknown name keeps the pressure it came with.
    const struct {
        const char* name;
        Position position;
        InputState state;
        float pressure;
    } cases[] = {
        {"ButtonL2", {0, 0, 0.5}, Moved, 0.5}, {"ButtonR2", {0, 0, 1}, Pressed, 1},
        {"ButtonL2", {}, Released, 0},         {"ButtonA", {0, 0, 0.01f}, Pressed, 1},
        {"ButtonA", {0, 0, -1}, Released, 0},  {"DPadLeft", {0, 0, 0.5}, Pressed, 1},
        {"Thumbstick1", {}, Released, 0},      {"Thumbstick2", {0, -1, 0}, Moved, 0},
        {"KeyA", {0, 0, 0.5}, Unknown, 0.5},
    };
    for (const auto& [name, position, state, pressure] : cases) {
        EXPECT_EQ(button_state(name, position), state) << name;
        EXPECT_EQ(snap_button_pressure(name, position), (Position{position.x, position.y, pressure})) << name;
    }
}

TEST(Gamepad, OnlyRightAndUpHaveAnOpposite) {
    EXPECT_EQ(opposite_dpad("DPadRight"), "DPadLeft");
    EXPECT_EQ(opposite_dpad("DPadUp"), "DPadDown");
    EXPECT_FALSE(opposite_dpad("DPadLeft"));
}

TEST(Gamepad, APadTakesTheFirstFreeSlotOnce) {
    Pads pads;
    for (std::uint32_t slot = 0; slot < 4; ++slot) EXPECT_EQ(pads.connect(7 + slot), slot);
    EXPECT_FALSE(pads.connect(11));
    EXPECT_FALSE(pads.disconnect(11));
    EXPECT_EQ(pads.disconnect(8), 1u);
    // Pad 10 is already connected, so it gets its old slot 3 again and not slot 1, which has just
    // become free.
    EXPECT_EQ(pads.connect(10), 3u);
    EXPECT_EQ(pads.connected(), 3u);
    EXPECT_EQ(pads.connect(11), 1u);
    // Names count from 1, so slot 1 is Gamepad2.
    EXPECT_EQ(pads.name_of(11), "Gamepad2");
    EXPECT_FALSE(pads.name_of(8));
}

}  // namespace
}  // namespace mobile::gamepad

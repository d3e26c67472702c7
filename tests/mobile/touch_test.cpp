/*
 * Checks how raw finger events become taps and movements, and how the gesture queue behaves when
 * full. A Tracker follows each finger from Began to Ended, and event returns the finger's movement
 * and, at the end, a possible tap. An event that does not fit the tracked fingers returns nothing.
 */
#include "mobile/touch.h"

#include <gtest/gtest.h>

#include "mobile/gesture.h"

namespace mobile::touch {
namespace {

using enum Phase;

TEST(Touch, ATapIsShortStillAndNotTakenByTheGui) {
    const struct {
        const char* name;
        Point via;
        Point sunk;
        double seconds;
        bool taps;
    } cases[] = {
        {"at both limits", {112, 116}, {}, 0.25, true},
        {"slow", {100, 100}, {}, 0.3, false},
        {"away and back", {125, 100}, {}, 0.1, false},
        {"sunk", {100, 100}, {100, 100}, 0.1, false},
        {"another touch sunk", {100, 100}, {100, 101}, 0.1, true},
    };
    for (const auto& touch : cases) {
        Tracker tracker;
        tracker.event(1, Began, {100, 100}, 8);
        tracker.sunk(touch.sunk);
        tracker.event(1, Moved, touch.via, 8);
        EXPECT_EQ(tracker.event(1, Ended, {101, 100}, 8 + touch.seconds).value().tap,
                  touch.taps ? std::optional(Point{101, 100}) : std::nullopt)
            << touch.name;
    }
}

TEST(Touch, ASecondFingerTapsOnlyOnceTheFirstCannot) {
    Tracker tracker;
    tracker.event(1, Began, {}, 0);
    tracker.event(2, Began, {}, 0);
    // The first finger is still down and could yet become a tap, which keeps the second from being
    // one.
    EXPECT_FALSE(tracker.event(2, Ended, {}, 0).value().tap);
    // A move of 50 rules out a tap for the first finger and so clears the way for the second.
    tracker.event(1, Moved, {50, 0}, 0);
    tracker.event(2, Began, {}, 0);
    EXPECT_TRUE(tracker.event(2, Ended, {}, 0).value().tap);
}

TEST(Touch, ReportsEachFingersOwnMovement) {
    Tracker tracker;
    EXPECT_EQ(tracker.event(1, Began, {10, 10}, 0).value().delta, Point{});
    tracker.event(2, Began, {90, 90}, 0);
    // Movement is measured from the finger's own previous event, not from its start: 13 - 10 = 3,
    // then 14 - 13 = 1.
    EXPECT_EQ(tracker.event(1, Moved, {13, 8}, 0).value().delta, (Point{3, -2}));
    EXPECT_EQ(tracker.event(1, Ended, {14, 8}, 0).value().delta, (Point{1, 0}));
    EXPECT_EQ(tracker.live(), 1u);
}

TEST(Touch, RefusesARepeatedAndASeventeenthFinger) {
    Tracker tracker;
    for (std::uint64_t id = 0; id < 16; ++id) {
        EXPECT_TRUE(tracker.event(id, Began, {}, 0));
        EXPECT_FALSE(tracker.event(id, Began, {}, 0));
    }
    // With 16 fingers down there is no room for another, and a finger that never began can neither
    // move nor end.
    for (const Phase phase : {Began, Moved, Ended}) EXPECT_FALSE(tracker.event(16, phase, {}, 0));
}

TEST(Gestures, AFullQueueDropsItsOldest) {
    gesture::Gestures gestures;
    // The queue holds 32. These taps fill it, so the pinch pushes out the tap at x = 0, and 31
    // taps come out before the pinch.
    for (float x = 0; x < 32; ++x) gestures.tap({x, 0});
    gestures.pinch(2, {{{1, 2}, {3, 4}}}, 5, 6);
    EXPECT_EQ(gestures.dropped(), 1u);
    for (float x = 1; x < 32; ++x) EXPECT_EQ(gestures.take(), gesture::Gesture(gesture::Tap{{x, 0}}));
    EXPECT_EQ(gestures.take(), gesture::Gesture(gesture::Pinch{2, {{{1, 2}, {3, 4}}}, 5, 6}));
    EXPECT_FALSE(gestures.take());
}

}  // namespace
}  // namespace mobile::touch

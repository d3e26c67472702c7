/*
 * Drives one Guard through moves, placements, chat and hits, and checks which verdict comes back.
 * The guard keeps state between calls, such as counts and what is left of a burst, so the order of
 * calls within a test matters and a fresh guard starts each count again. outcome turns a verdict
 * into text, which lets a test tell one refusal from another. Many values sit just on either side
 * of a limit, so a change to kLimits means working the expected numbers out again.
 */
#include "world/validate.h"

#include "world/fixtures.h"

namespace world::validate {
namespace {

using math::Vec3;

constexpr Limits kLimits{.part_budget = 100,
                         .world_bound = 1000,
                         .slack = 2,
                         .max_fall_speed = 100,
                         .reach = 10,
                         .min_part_size = 0.2f,
                         .max_part_size = 50,
                         .place_rate = 2,
                         .chat_rate = 1,
                         .hit_rate = 4,
                         .burst = 10};

// A refusal gives its own message, and the other two verdicts give fixed words. The place to which
// a move is put back is lost here, so the test of corrections compares whole verdicts instead.
std::string_view outcome(const Verdict& verdict) {
    if (const auto* refused = std::get_if<Refused>(&verdict)) return refused->message;
    return std::holds_alternative<Accepted>(verdict) ? "accepted" : "corrected";
}

TEST(Guard, AMoveBeyondItsAllowanceIsPutBack) {
    struct Allowance {
        float walk_speed, dt, across, vertical;
    };
    // Not the origin, so that a correction to a default position would not pass for a return to
    // the last one.
    constexpr Vec3 kLast{1, 2, 3};
    // The distances across fit 0.5 + 2 * speed * dt, with a speed of 8 counted as 16 and a dt of 2
    // as 1: 0.5 + 2 * 16 * 0.5 = 16.5. The longer vertical ones fit 1 + 2 * 100 * dt, but a dt of
    // 0.1 allows 14.924 and not 21. A dt that is zero, negative or not finite leaves just the
    // constant part.
    for (const auto [walk_speed, dt, across, vertical] : {Allowance{20, 0.1f, 4.5f, 14.924f},
                                                          {8, 0.5f, 16.5f, 101},
                                                          {16, 2, 32.5f, 201},
                                                          {16, 0, 0.5f, 1},
                                                          {16, -1, 0.5f, 1},
                                                          {16, kNan, 0.5f, 1},
                                                          {16, kInfinity, 0.5f, 1}}) {
        SCOPED_TRACE(dt);
        Guard guard(kLimits);
        // {0.6, 0, -0.8} has a length of 1, so the first move is exactly `across` long on a slant.
        // A check made axis by axis would let it go further.
        for (const Vec3 furthest : {Vec3{0.6f, 0, -0.8f} * across, {0, vertical, 0}, {0, -vertical, 0}}) {
            EXPECT_EQ(guard.check_move(kLast, kLast + furthest * 0.999f, walk_speed, dt),
                      Verdict(Accepted{}));
            EXPECT_EQ(guard.check_move(kLast, kLast + furthest * 1.001f, walk_speed, dt),
                      Verdict(Corrected{kLast}));
        }
        // One correction for each of the three directions; the accepted moves add nothing.
        EXPECT_EQ(guard.corrections(), 3u);
    }
}

TEST(Guard, AMoveMustStayInTheWorld) {
    Guard guard(kLimits);
    EXPECT_EQ(outcome(guard.check_move({}, {0, kInfinity, 0}, 16, 1)), "position is not a number");
    EXPECT_EQ(outcome(guard.check_move({kNan, 0, 0}, {}, 16, 1)), "position is not a number");
    // This move is also far beyond its allowance, yet it is refused and not corrected, so the
    // bounds must be checked before the distance.
    EXPECT_EQ(outcome(guard.check_move({}, {0, 0, -1001}, 16, 1)), "position is outside the world");
    // The bound itself still counts as inside.
    EXPECT_EQ(outcome(guard.check_move({999, 0, 0}, {1000, 0, 0}, 16, 1)), "accepted");
    // Refusals are not counted as corrections.
    EXPECT_EQ(guard.corrections(), 0u);
}

TEST(Guard, APlacementIsRefusedForItsFirstFault) {
    Limits limits = kLimits;
    limits.part_budget = 2;
    Guard guard(limits);
    // With a dt of 0 nothing refills, but the ten calls below fit in the burst of 10, so no
    // refusal for speed hides the one under test.
    const auto place = [&](Vec3 position, Vec3 size, Vec3 player = {}) {
        return outcome(guard.check_place(player, block(position, size), 0));
    };
    // Three faults at once: the place is outside the world, one side is not a number and another
    // is too long. The first check decides the message, and the lines below go on through the
    // checks in their order.
    EXPECT_EQ(place({2000, 0, 0}, {kNan, 99, 1}), "part is not a number");
    EXPECT_EQ(place({kNan, 0, 0}, {1, 1, 1}), "part is not a number");
    EXPECT_EQ(place({2000, 0, 0}, {1, 0.1f, 1}), "part size is out of range");
    EXPECT_EQ(place({}, {1, 1, 51}), "part size is out of range");
    EXPECT_EQ(place({0, -2000, 0}, {1, 1, 1}), "part is outside the world");
    EXPECT_EQ(place({}, {1, 1, 1}, {kNan, 0, 0}), "position is not a number");
    // Half of {2, 4, 4} is {1, 2, 2}, which has a length of 3. Added to the reach of 10, that
    // gives the 13 at which the next part is still accepted.
    EXPECT_EQ(place({13.1f, 0, 0}, {2, 4, 4}), "part is out of reach");
    EXPECT_EQ(place({13, 0, 0}, {2, 4, 4}), "accepted");
    // Both ends of the size range are allowed, 0.2 as well as 50.
    EXPECT_EQ(place({}, {0.2f, 1, 50}), "accepted");
    EXPECT_EQ(place({}, {1, 1, 1}), "part budget is spent");
    // Just the two accepted parts use up the budget of 2.
    EXPECT_EQ(guard.placed(), 2u);
}

TEST(Guard, AMessageIsMeasuredInCharacters) {
    Guard guard(kLimits);
    std::string longest;
    // This letter takes two bytes in UTF-8, so the accepted message has 200 characters in 400
    // bytes.
    for (int count = 0; count < 200; ++count) longest += "\u00E9";
    EXPECT_EQ(outcome(guard.check_chat(longest, 0)), "accepted");
    EXPECT_EQ(outcome(guard.check_chat(longest + " ", 0)), "message is too long");
    // Blankness is judged before length, or 300 spaces would be too long. The next line shows that
    // wide and non-breaking spaces are blank too.
    EXPECT_EQ(outcome(guard.check_chat(std::string(300, ' '), 0)), "empty message");
    EXPECT_EQ(outcome(guard.check_chat("\t\u00A0\u2003\u3000", 0)), "empty message");
}

TEST(Guard, AHitMustBeWithinReach) {
    Guard guard(kLimits);
    // The target is 10 away, which is the reach of 5 times the slack of 2. At 4.9 the product is
    // 9.8, and that falls short.
    EXPECT_EQ(outcome(guard.check_hit({}, {6, 8, 0}, 5, 0)), "accepted");
    for (const float reach : {4.9f, kNan, kInfinity}) {
        EXPECT_EQ(outcome(guard.check_hit({}, {6, 8, 0}, reach, 0)), "target is out of range");
    }
    EXPECT_EQ(outcome(guard.check_hit({kNan, 0, 0}, {}, 5, 0)), "position is not a number");
    EXPECT_EQ(outcome(guard.check_hit({}, {kNan, 0, 0}, 5, 0)), "position is not a number");
}

TEST(Guard, EachActionHasItsOwnBurstAndRefillsAtItsOwnRate) {
    struct Action {
        std::function<Verdict(float dt)> attempt;
        int burst;
        float rate;
        std::string_view refusal;
    };
    // Shared by the three actions, so using up one burst must leave the others full.
    Guard guard(kLimits);
    const Action actions[] = {
        {[&](float dt) { return guard.check_place({}, {}, dt); }, 10, 2, "placing too fast"},
        {[&](float dt) { return guard.check_chat("hello", dt); }, 4, 1, "chatting too fast"},
        {[&](float dt) { return guard.check_hit({}, {}, 1, dt); }, 10, 4, "swinging too fast"},
    };
    for (const auto& [attempt, burst, rate, refusal] : actions) {
        SCOPED_TRACE(refusal);
        // A long wait stores no more than a full burst: this attempt and the burst - 1 after it
        // succeed, and then the action is refused.
        EXPECT_EQ(outcome(attempt(1000)), "accepted");
        for (int count = 1; count < burst; ++count) EXPECT_EQ(outcome(attempt(0)), "accepted");
        // Times that are not finite or are negative neither add to the allowance nor take from it.
        // The last one earns half an action, 0.25 for placing at a rate of 2, which is still too
        // little.
        for (const float dt : {0.0f, kNan, kInfinity, -9.0f, 0.5f / rate})
            EXPECT_EQ(outcome(attempt(dt)), refusal);
        // The refused attempt kept its half, so a second half makes one whole action.
        EXPECT_EQ(outcome(attempt(0.5f / rate)), "accepted");
        EXPECT_EQ(outcome(attempt(0)), refusal);
    }
}

}  // namespace
}  // namespace world::validate

#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "world/math.h"
#include "world/part.h"

namespace world::validate {

/// What a guard allows one player.
struct Limits {
    /// How many parts may be placed in all.
    std::uint64_t part_budget = 0;
    /// The largest absolute value of any coordinate, in studs.
    float world_bound = 0;
    /// The factor by which moves and hits may exceed their distances.
    float slack = 0;
    /// The cap on the vertical speed of a move, in studs per second.
    float max_fall_speed = 0;
    /// How far beyond its bounding radius a part may be placed, in studs.
    float reach = 0;
    float min_part_size = 0;
    float max_part_size = 0;
    /// Placements regained per second.
    float place_rate = 0;
    /// Chat messages regained per second.
    float chat_rate = 0;
    /// Hits regained per second.
    float hit_rate = 0;
    /// How many placements or hits may come at once. For messages it is 4 at most.
    float burst = 0;
};

/// The action may go ahead.
struct Accepted {
    bool operator==(const Accepted&) const = default;
};

/// The move went too far, and the player is to be put back.
struct Corrected {
    math::Vec3 position;

    bool operator==(const Corrected&) const = default;
};

/// The action may not go ahead.
struct Refused {
    /// A constant text.
    std::string_view message;

    bool operator==(const Refused&) const = default;
};

/// The answer to one check.
using Verdict = std::variant<Accepted, Corrected, Refused>;

/// Checks the actions of one player. It has no clock: each `dt` is the seconds since the last check of that
/// kind, and counts as 0 when negative or not finite.
class Guard {
public:
    explicit Guard(const Limits& limits);

    /// Whether the player can have come from `last` to `next`.
    Verdict check_move(math::Vec3 last, math::Vec3 next, float walk_speed, float dt);

    /// Whether a player who stands at `player` may place the part.
    Verdict check_place(math::Vec3 player, const part::Part& part, float dt);

    /// Whether the player may send this UTF-8 message.
    Verdict check_chat(std::string_view message, float dt);

    /// Whether a weapon of this reach can hit the target.
    Verdict check_hit(math::Vec3 attacker, math::Vec3 target, float reach, float dt);

    /// How many placements were accepted.
    std::uint64_t placed() const { return placed_; }

    /// How many moves were corrected.
    std::uint32_t corrections() const { return corrections_; }

private:
    /// A bucket of tokens that starts full and refills with time.
    struct Budget {
        float rate = 0;
        float capacity = 0;
        float tokens = capacity;

        bool take(float dt);
    };

    bool is_outside(math::Vec3 position) const;

    Limits limits_;
    std::uint64_t placed_ = 0;
    Budget placing_;
    Budget chatting_;
    Budget hitting_;
    std::uint32_t corrections_ = 0;
};

}  // namespace world::validate

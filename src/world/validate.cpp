/*
 * Judges what a player asks to do against the limits the guard was built with. The facts of a
 * request are tested first and its token bucket last, so a request refused on its facts spends no
 * token. Moves have no bucket: one that goes too far is answered with the last position and
 * counted.
 */
#include "world/validate.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "base/utf8.h"
#include "world/space.h"

namespace world::validate {
namespace {

using math::Vec3;

constexpr float kMaxChatBurst = 4;
constexpr std::size_t kMaxMessageCharacters = 200;
constexpr float kLeastWalkSpeed = 16;
constexpr float kJumpSpeed = 50;
constexpr float kMoveAllowance = 0.5f;

constexpr Refused kPositionNotANumber{"position is not a number"};

float elapsed(float dt) {
    return std::isfinite(dt) && dt > 0 ? dt : 0;
}

}  // namespace

bool Guard::Budget::take(float dt) {
    // At a rate of 2 and a capacity of 4, an empty bucket holds 1 token after 0.5 s and is full
    // after 2 s.
    tokens = std::fmin(tokens + rate * elapsed(dt), capacity);
    if (!(tokens >= 1)) return false;
    tokens -= 1;
    return true;
}

// The braces leave `tokens` out, so each bucket starts at its capacity. A burst of 10 gives chat 4
// tokens and the others 10.
Guard::Guard(const Limits& limits)
    : limits_(limits),
      placing_{limits.place_rate, limits.burst},
      chatting_{limits.chat_rate, std::fmin(limits.burst, kMaxChatBurst)},
      hitting_{limits.hit_rate, limits.burst} {}

bool Guard::is_outside(Vec3 position) const {
    const Vec3 distance = position.abs();
    return std::max({distance.x, distance.y, distance.z}) > limits_.world_bound;
}

Verdict Guard::check_move(Vec3 last, Vec3 next, float walk_speed, float dt) {
    if (!last.is_finite() || !next.is_finite()) return kPositionNotANumber;
    if (is_outside(next)) return Refused{"position is outside the world"};
    // Capped so that a long gap buys no more than one second of travel.
    const float time = std::fmin(elapsed(dt), 1.0f);
    const float fall_speed = std::fmin(space::kGravity * time + kJumpSpeed, limits_.max_fall_speed);
    // `fmax` passes over a NaN speed, leaving 16. After 0.5 s with a slack of 1.5 the limit is 16
    // * 0.5 * 1.5 + 0.5 = 12.5 studs.
    const float max_across = std::fmax(walk_speed, kLeastWalkSpeed) * time * limits_.slack + kMoveAllowance;
    const float max_vertical = limits_.slack * (time * fall_speed + kMoveAllowance);
    const Vec3 move = next - last;
    if (move.horizontal().length() <= max_across && std::fabs(move.y) <= max_vertical) return Accepted{};
    ++corrections_;
    return Corrected{last};
}

Verdict Guard::check_place(Vec3 player, const part::Part& part, float dt) {
    if (!part.position.is_finite() || !part.size.is_finite()) return Refused{"part is not a number"};
    // The list overload returns values, not references, so the bindings do not dangle.
    const auto [thinnest, longest] = std::minmax({part.size.x, part.size.y, part.size.z});
    if (thinnest < limits_.min_part_size || longest > limits_.max_part_size) {
        return Refused{"part size is out of range"};
    }
    if (is_outside(part.position)) return Refused{"part is outside the world"};
    if (!player.is_finite()) return kPositionNotANumber;
    if ((part.position - player).length() > part.bounding_radius() + limits_.reach) {
        return Refused{"part is out of reach"};
    }
    if (placed_ >= limits_.part_budget) return Refused{"part budget is spent"};
    if (!placing_.take(dt)) return Refused{"placing too fast"};
    ++placed_;
    return Accepted{};
}

Verdict Guard::check_chat(std::string_view message, float dt) {
    if (base::trim(message).empty()) return Refused{"empty message"};
    if (base::utf8::length(message) > kMaxMessageCharacters) return Refused{"message is too long"};
    if (!chatting_.take(dt)) return Refused{"chatting too fast"};
    return Accepted{};
}

Verdict Guard::check_hit(Vec3 attacker, Vec3 target, float reach, float dt) {
    if (!attacker.is_finite() || !target.is_finite()) return kPositionNotANumber;
    // A NaN reach would make the comparison false and let the hit pass.
    if (!std::isfinite(reach) || (target - attacker).length() > limits_.slack * reach) {
        return Refused{"target is out of range"};
    }
    if (!hitting_.take(dt)) return Refused{"swinging too fast"};
    return Accepted{};
}

}  // namespace world::validate

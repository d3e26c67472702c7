/*
 * Walks a character round a fixed ring of stops and hands out its chat lines after a pause. step
 * steers first, then lets the body move, and reports the result as a client would. Lines wait in
 * lines_, and step alone runs down their timer, so take_line depends on step being called.
 */
#include "local/companion.h"

#include <utility>

#include <fmt/format.h>

#include "client/link/numbers.h"

namespace local {
namespace {

using client::connection::triple_of;
using world::math::Vec3;

struct Stop {
    Vec3 position;
    float rest_seconds;
    // The yaw to rest in.
    float facing = 0;
};

// Begins in a newcomer's view, and goes round the square and out on the jetty.
constexpr Stop kRound[] = {
    {{5, 0, 4}, 5, 155}, {{8, 0, -14}, 0},      {{0, 0, -20}, 0},     {{1, 0, -66}, 3, -50},
    {{0, 0, -20}, 0},    {{-9, 0, -12}, 2, 70}, {{-7, 0, 5}, 2, 200},
};

constexpr std::string_view kRemarks[] = {
    "Have you tried the yellow lift? The view is worth it.",
    "The lake is shallow, so wade right in.",
    "I like to sit in the pavilion, up the steps.",
    "Race you to the end of the jetty!",
};

constexpr float kThinkingSeconds = 1.5f;

}  // namespace

Companion::Companion()
    : body_{.facing = kRound[0].facing,
            .walk_speed = 10,
            .position = kRound[0].position + Vec3{0, 3.3f, 0},
            .rotation = world::math::Basis::from_yaw(kRound[0].facing)} {}

net::packet::to_server::Movement Companion::step(const world::space::Space& space, float dt) {
    until_speaking_ -= dt;
    steer(dt);
    body_.step(space, dt);
    body_.pending.clear();
    return {.position = triple_of(body_.position),
            .velocity = triple_of(body_.velocity),
            .yaw_degrees = body_.rotation.yaw(),
            .humanoid_state = std::to_underlying(body_.state)};
}

void Companion::steer(float dt) {
    const Stop& stop = kRound[next_stop_];
    const Vec3 way = (stop.position - body_.position).horizontal();
    // rested_ also marks the arrival: once it is above 0 the body stays at rest, even if it is
    // shifted more than 1 away.
    if (rested_ == 0 && way.length() > 1) {
        body_.move_direction = way;
        return;
    }
    body_.move_direction = {};
    body_.facing = stop.facing;
    rested_ += dt;
    // A stop with a rest of 0 is left in the same call that reaches it, given a dt above 0.
    if (rested_ < stop.rest_seconds) return;
    body_.jump = next_stop_ == 0;
    // Without this the walk to the next stop would be skipped, as the body would count as arrived.
    rested_ = 0;
    next_stop_ = (next_stop_ + 1) % std::size(kRound);
}

void Companion::greet(std::string_view name) {
    say_soon(fmt::format("Hello, {}! Welcome to Tarn Village.", name));
}

void Companion::hear() {
    // Chat heard while a line is still waiting gets no answer of its own. The fifth remark is the
    // first one again.
    if (lines_.empty()) say_soon(std::string(kRemarks[remarks_++ % std::size(kRemarks)]));
}

void Companion::say_soon(std::string line) {
    // Only a line that finds the queue empty starts the pause. Those behind it are due as soon as
    // it has been taken.
    if (lines_.empty()) until_speaking_ = kThinkingSeconds;
    lines_.push_back(std::move(line));
}

std::optional<std::string> Companion::take_line() {
    if (lines_.empty() || until_speaking_ > 0) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

}  // namespace local

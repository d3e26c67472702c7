#include "local/visit.h"

#include "base/overloaded.h"
#include "client/link/numbers.h"
#include "local/figure.h"

namespace local {
namespace {

using namespace net::packet::to_server;
using client::connection::vector_of;

// The Jumping state is over within a frame, so a jump is told by its speed.
bool is_rising(const Movement& movement) {
    return is_airborne(movement) && movement.velocity[1] > 15;
}

void note_movement(Visit& visit, const Movement& now) {
    ++visit.movements;
    // Until its character has spawned, a client reports its camera, in state 0.
    if (now.humanoid_state == 0) return;
    if (visit.movement) {
        visit.walked += (vector_of(now.position) - vector_of(visit.movement->position)).horizontal().length();
        if (is_rising(now) && !is_rising(*visit.movement)) ++visit.jumps;
    }
    visit.movement = now;
}

}  // namespace

void Visit::note(const net::packet::ClientPacket& packet) {
    std::visit(base::Overloaded{
                   [&](const Movement& now) { note_movement(*this, now); },
                   [&](const Chat& line) { chat.push_back(line.text); },
                   [&](const Animation& animation) { animations.push_back(animation); },
                   [&](const Voice&) { ++voice_frames; },
                   [&](const VoiceMuted& microphone) { muted = microphone.muted; },
                   [&](const MutePlayer& wish) {
                       muted_users.erase(wish.user_id);
                       if (wish.muted) muted_users.insert(wish.user_id);
                   },
                   [&](const Leave&) { left = true; },
                   [](const auto&) {},
               },
               packet);
}

}  // namespace local

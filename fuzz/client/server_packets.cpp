#include "base/byte_reader.h"
#include "support/app_rig.h"

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

// A run of packets, each behind a 16-bit length, goes through conversion into an App, with a frame after
// each. Whatever they hold, every part ends up somewhere, and so does the player.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::AppRig rig;
    base::ByteReader input({data, size});
    while (const auto length = input.read<std::uint16_t>()) {
        auto packet =
            net::packet::ServerPacket::decode(*input.take(std::min<std::size_t>(*length, input.remaining())));
        if (!packet) continue;
        rig.receive(*std::move(packet));
        rig.run_frames();
    }
    const client::Stage& stage = rig.game().stage;
    require(std::ranges::all_of(stage.space.parts(), &world::part::Part::is_finite));
    require(std::ranges::all_of(stage.scene.solids, &render::scene::Solid::is_finite));
    require(stage.scene.lighting.sun_direction.is_finite());
    require(rig.humanoid().position.is_finite() && rig.humanoid().rotation.is_finite());
    return 0;
}

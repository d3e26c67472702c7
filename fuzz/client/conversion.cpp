/*
 * Feeds decoded packets to a `Converter` and applies its messages to a space and a drawn scene,
 * then checks that the parts and solids left at the end are finite. The order of messages matters,
 * since moves act on whatever ground and world came before.
 */
#include "base/byte_reader.h"
#include "base/overloaded.h"
#include "client/link/converter.h"
#include "support/folders.h"

namespace {

using namespace client::connection;

void require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

// A run of packets, each behind a 16-bit length. Whatever they hold, every part ends up somewhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const render::content::Resolver resolver(std::nullopt, support::bin_folder() / "content");
    world::space::Space space;
    IndexedScene drawn;
    const base::Overloaded apply{
        [&](message::Ground& ground) { space = std::move(*ground.space); },
        [&](message::World& world) { drawn = std::move(*world.drawn); },
        [&](message::BrickMoved& moved) { drawn.parts.move(moved, drawn.scene, space); },
        [&](message::Lighting& lighting) { require(lighting_of(lighting).sun_direction.is_finite()); },
        [](auto&) {},
    };
    Converter converter(resolver, [&](FromServer message) { std::visit(apply, message); });

    base::ByteReader input({data, size});
    while (const auto length = input.read<std::uint16_t>()) {
        // A length beyond the end is cut to what remains, so `take` has enough bytes: 500 with 20
        // left takes 20.
        auto packet =
            net::packet::ServerPacket::decode(*input.take(std::min<std::size_t>(*length, input.remaining())));
        if (packet) converter.convert(*std::move(packet));
    }
    require(std::ranges::all_of(space.parts(), &world::part::Part::is_finite));
    require(std::ranges::all_of(drawn.scene.solids, &render::scene::Solid::is_finite));
    return 0;
}

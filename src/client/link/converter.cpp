/*
 * Turns a packet from the server into zero or more messages and hands them to `deliver_` on the
 * calling thread. Packets that need no conversion pass through a `vet` overload, which repairs,
 * trims or refuses them; worlds, bodies and terrain are built into scenes instead, where the scene
 * code screens their numbers. A world goes out in stages: the ground first, then any refused
 * downloads, then the drawn scene. No packet leaves state behind for the next one.
 */
#include "client/link/converter.h"

#include <set>
#include <utility>

#include "base/overloaded.h"
#include "client/link/numbers.h"
#include "client/web/assets.h"
#include "render/scene/assets.h"

namespace client::connection {
namespace {

namespace sent = net::packet::to_client;
using render::content::Resolver;
using render::scene::Scene;

constexpr net::packet::Vec3 kDefaultSpawn{0, 3, 0};
constexpr net::packet::Rgb kBodiesAmbient{128, 128, 128};
constexpr std::size_t kVoiceFrameBytes = 160;

// Each `vet` mends what can be mended, and answers whether the packet is fit to pass on.
bool vet(sent::Connected& connected) {
    // A spawn with even one bad coordinate is replaced whole, so the rest of the packet still gets
    // through.
    if (!all_finite(connected.spawn)) connected.spawn = kDefaultSpawn;
    return true;
}

bool vet(sent::Players& snapshot) {
    // Only the bad entries go; a snapshot left empty is still passed on.
    std::erase_if(snapshot.players, [](const net::packet::PlayerEntry& entry) {
        return !all_finite(entry.position) ||
               !all_finite({entry.yaw_radians, entry.health, entry.max_health});
    });
    return true;
}

bool vet(sent::Voice& voice) {
    if (voice.frame.size() > kVoiceFrameBytes) {
        voice.frame = base::to_bytes(std::span(voice.frame).first(kVoiceFrameBytes));
    }
    return true;
}

// The size goes unchecked because `PartIndex::move` takes only the position and rotation.
bool vet(sent::BrickMoved& moved) {
    return is_somewhere(moved.shape);
}

bool vet(sent::Teleport& teleport) {
    return all_finite(teleport.position) && std::isfinite(teleport.yaw_degrees);
}

bool vet(sent::Lighting& light) {
    return all_finite(
        {light.fog_start, light.fog_end, light.brightness, light.clock_time, light.geographic_latitude});
}

bool vet(sent::Animation& animation) {
    return all_finite({animation.fade_time, animation.weight, animation.speed});
}

// Overload resolution prefers the functions above, so this takes just the kinds that have no `vet`
// of their own.
bool vet(auto&) {
    return true;
}

std::vector<std::string> references_in(std::span<const net::packet::PartDressing> dressings) {
    std::set<std::string_view> references;
    // The views point into the dressings, and the set both drops repeats and puts the references
    // in byte order.
    for (const auto& [id, worn] : dressings) references.insert({worn.mesh, worn.mesh_texture, worn.texture});
    references.erase("");
    return {references.begin(), references.end()};
}

}  // namespace

std::vector<message::AssetRefused> fetch_what_the_bricks_wear(
    const Resolver& resolver, std::span<const net::packet::PartDressing> dressings, std::stop_token stop) {
    if (!resolver.cache()) return {};
    std::vector<std::string> references = references_in(dressings);
    const auto fetcher = references.empty() ? nullptr : assets::Fetcher::make(*resolver.cache());
    if (!fetcher) return {};

    std::vector<assets::Outcome> outcomes = fetcher->fetch_all(resolver, references, std::move(stop));
    std::vector<message::AssetRefused> refusals;
    for (std::size_t at = 0; at < outcomes.size(); ++at) {
        if (outcomes[at].kind != assets::Outcome::Kind::Refused) continue;
        refusals.push_back({std::move(references[at]), std::move(outcomes[at].refusal)});
    }
    return refusals;
}

Converter::Converter(std::optional<Resolver> resolver, Deliver deliver, std::stop_token stop)
    : resolver_(std::move(resolver)),
      deliver_(std::move(deliver)),
      stop_(std::move(stop)),
      face_(resolver_ ? render::scene::read_texture(*resolver_, kFaceTexture) : nullptr) {}

void Converter::convert(net::packet::ServerPacket packet) {
    const base::Overloaded by_kind{
        [this](sent::World& world) { convert_world(world); },
        [this](sent::Bodies& bodies) { convert_bodies(bodies); },
        [this](sent::Terrain& terrain) {
            deliver_(
                message::Terrain{std::make_unique<Scene>(terrain_scene(std::move(terrain), resolver()))});
        },
        [this]<class Packet>(Packet& plain) {
            // True only for a packet type that is itself an alternative of `FromServer`, so other
            // kinds compile to nothing and are dropped.
            if constexpr (std::is_constructible_v<FromServer, std::in_place_type_t<Packet>>) {
                if (vet(plain)) deliver_(std::move(plain));
            }
        },
    };
    std::visit(by_kind, packet);
}

void Converter::convert_world(const sent::World& world) {
    deliver_(message::Ground{std::make_unique<world::space::Space>(space_of(world.parts))});
    if (resolver_) {
        for (auto& refusal : fetch_what_the_bricks_wear(*resolver_, world.dressings, stop_)) {
            deliver_(std::move(refusal));
        }
    }
    // A stop during the downloads skips building the scene, after the ground and any refusals have
    // gone out.
    if (stop_.stop_requested()) return;
    deliver_(message::World{std::make_unique<IndexedScene>(
        world_to_scene_dressed(world.parts, world.dressings, world.scene_colour, resolver()))});
}

void Converter::convert_bodies(const sent::Bodies& bodies) {
    // Bodies come without dressings, and the part index is discarded: only the scene goes out.
    deliver_(message::Bodies{
        std::make_unique<Scene>(world_to_scene_dressed(bodies.parts, {}, kBodiesAmbient, resolver()).scene)});
}

}  // namespace client::connection

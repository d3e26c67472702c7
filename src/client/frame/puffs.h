#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/frame/emitter.h"

namespace client::puffs {

/// The most particles that live at once. What would be born beyond that is lost.
inline constexpr std::size_t kMostParticles = 4000;

/// The particles of a place's Fire, Smoke and Sparkles.
class Emitters {
public:
    /// Spawns and ages the particles over `dt` seconds, 0.1 at most, and replaces `sprites` with them.
    void step(const dod::dom::Dom& dom, std::vector<render::scene::Sprite>& sprites, float dt);

    /// The number of live particles.
    std::size_t count() const { return particles_.size(); }

private:
    struct Particle {
        world::math::Vec3 position;
        world::math::Vec3 velocity;
        float size;
        float growth;
        float angle;
        float spin;
        float life_left;
        float life_total;
        Look look;

        render::scene::Sprite sprite() const;
    };

    /// The fraction of a particle that an emitter is still owed.
    struct Owed {
        dod::Id emitter;
        float particles;
    };

    void emit(const std::vector<Emitter>& emitters, float dt);
    void spawn(const Emitter& emitter);
    void age(float dt);
    float draw();

    std::vector<Particle> particles_;
    /// In id order.
    std::vector<Owed> owed_;
    std::uint32_t generator_ = 0;
};

}  // namespace client::puffs

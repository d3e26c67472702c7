/*
 * Simulates the particles of the emitters found in a tree and turns them into sprites. A step
 * reads the emitters afresh, spawns what each is due, ages the particles including the newborn,
 * and rewrites the sprite list. Fractions of a particle are carried between steps by emitter id,
 * which needs the emitters in id order.
 */
#include "client/frame/puffs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace client::puffs {

using render::scene::Sprite;
using world::math::clamp;
using world::math::Vec3;

void Emitters::step(const dod::dom::Dom& dom, std::vector<Sprite>& sprites, float dt) {
    // A long stall counts as a tenth of a second, so it cannot release a burst: a fire at 65 a
    // second is due 6.5 at most, plus its carried fraction.
    dt = clamp(dt, 0, 0.1f);
    emit(emitters_in(dom), dt);
    age(dt);
    sprites.clear();
    for (const Particle& particle : particles_) sprites.push_back(particle.sprite());
}

void Emitters::emit(const std::vector<Emitter>& emitters, float dt) {
    std::vector<Owed> still_owed;
    still_owed.reserve(emitters.size());
    for (const Emitter& emitter : emitters) {
        const auto before = std::ranges::lower_bound(owed_, emitter.id, {}, &Owed::emitter);
        // At 7 a second and 60 steps a second, a step earns about 0.117. The ninth brings the sum
        // to 1.05, which spawns one particle and carries 0.05.
        float due = dt * emitter.rate;
        if (before != owed_.end() && before->emitter == emitter.id) due += before->particles;
        for (; due >= 1; --due) {
            // The debt is paid even when the limit stops the spawn, so no backlog bursts out once
            // there is room.
            if (particles_.size() < kMostParticles) spawn(emitter);
        }
        still_owed.push_back({emitter.id, due});
    }
    // Replacing the list drops the debts of emitters that are gone or disabled.
    owed_ = std::move(still_owed);
}

void Emitters::spawn(const Emitter& emitter) {
    // Braces evaluate from left to right, which fixes the order of the draws.
    const float sideways = emitter.rise * emitter.spread;
    const Vec3 velocity{sideways * draw(), emitter.rise, sideways * draw()};
    const Vec3 offset{draw(), draw(), draw()};
    particles_.push_back({
        .position = emitter.origin + offset * emitter.half_extent,
        .velocity = velocity,
        .size = emitter.start_size,
        .growth = emitter.growth,
        .angle = std::numbers::pi_v<float> * draw(),
        .spin = emitter.spin * draw(),
        .life_left = emitter.lifetime,
        .life_total = emitter.lifetime,
        .look = emitter.look,
    });
}

void Emitters::age(float dt) {
    for (Particle& particle : particles_) {
        particle.life_left -= dt;
        particle.position += particle.velocity * dt;
        particle.size += particle.growth * dt;
        particle.angle += particle.spin * dt;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.life_left <= 0 || particle.size <= 0; });
}

/// The next number from -1 up to 1.
float Emitters::draw() {
    // Unsigned overflow wraps, which this generator relies on. It starts from 0, so every run
    // draws the same sequence.
    generator_ = generator_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly. Scaled by 2^-23 they span 0 up to 2, then shift down
    // by 1; the first draw is about -0.53.
    return static_cast<float>(generator_ >> 8) * 0x1p-23f - 1;
}

Sprite Emitters::Particle::sprite() const {
    const float left = clamp(life_left / life_total, 0, 1);
    // Opacity rises over the first 30 percent of life and falls over the rest: it is half at 0.85
    // left and again at 0.35.
    const float envelope = clamp(left > 0.7f ? (1 - left) / 0.3f : left / 0.7f, 0, 1);
    const float alpha = look.opacity * envelope;
    // Fire and sparkles are added to the picture, so they fade by growing dark.
    const float fade = look.kind == render::scene::SpriteKind::Smoke ? 1 : alpha;
    const Vec3 colour =
        (look.start_colour + (look.end_colour - look.start_colour) * (1 - left)) * look.brightness * fade;
    return {position, size, angle, {colour.x, colour.y, colour.z, alpha}, look.kind};
}

}  // namespace client::puffs

/*
 * Moves the loose parts one at a time, in index order. Each gains speed from gravity, moves, and
 * is then pushed out of its deepest contact and bounced, for a few rounds. Only pinned, collidable
 * parts count as obstacles, so loose bodies pass through one another. Positions are written
 * straight into the part array, so each body must be indexed again after its move.
 */
#include "world/space.h"

namespace world::space {
namespace {

using math::Vec3;
using part::Contact;
using part::Part;

// Leaving one obstacle can push a body into another, as in a corner, so contacts are sought again.
// An overlap left after the last round waits for the next step.
constexpr int kContactRounds = 4;
constexpr float kLeastMove = 1e-4f;
/// How fast a friction of 1 takes a sliding speed away, per second.
constexpr float kFrictionRate = 10;

std::optional<Contact> deepest_contact(const Space& space, const Part& body, std::vector<Index>& candidates) {
    // The body's box is laid along each obstacle's axes, so only its radius bounds it.
    space.gather(math::Box::around(body.position, Vec3::splat(body.bounding_radius())), candidates);
    std::optional<Contact> deepest;
    for (const Index index : candidates) {
        const Part& obstacle = space.parts()[index];
        if (obstacle.collidable && obstacle.pinned) {
            part::keep_deepest(deepest, obstacle.box_contact(body.position, body.size * 0.5f));
        }
    }
    return deepest;
}

void bounce(Part& body, Vec3 normal, float dt) {
    const float approach = body.velocity.dot(normal);
    // Written as a negation so that a NaN returns here too.
    if (!(approach < 0)) return;
    const float elasticity = math::clamp(body.elasticity, 0, 1);
    // With friction 0.5 and dt 0.02, 1 - 10 * 0.02 * 0.5 = 0.9 of the sliding speed stays. The
    // outer clamp stops a long step from reversing the slide.
    const float keep = math::clamp(1 - kFrictionRate * dt * math::clamp(body.friction, 0, 1), 0, 1);
    // Falling at -10 onto a floor with elasticity 0.5 gives -10 + 1.5 * 10 = 5 upwards.
    const Vec3 reflected = body.velocity - normal * ((1 + elasticity) * approach);
    const Vec3 outward = normal * reflected.dot(normal);
    body.velocity = outward + (reflected - outward) * keep;
}

void fall(Part& body, const Space& space, float dt, std::vector<Index>& candidates) {
    // Velocity changes first, so the move below already uses the new speed.
    body.velocity.y -= kGravity * dt;
    body.position += body.velocity * dt;
    for (int round = 0; round < kContactRounds; ++round) {
        const auto contact = deepest_contact(space, body, candidates);
        if (!contact) return;
        body.position += contact->normal * contact->depth;
        bounce(body, contact->normal, dt);
    }
}

}  // namespace

std::vector<PartId> Space::step_bodies(float dt) {
    std::vector<PartId> moved;
    std::vector<Index> candidates;
    for (Index index = 0; index < parts_.size(); ++index) {
        Part& body = parts_[index];
        if (body.pinned) continue;
        const Vec3 start = body.position;
        fall(body, *this, dt, candidates);
        index_part(index);
        // A shorter move is kept but not reported.
        if ((body.position - start).length() > kLeastMove) moved.push_back(body.id);
    }
    return moved;
}

std::vector<PartId> Space::shove(Vec3 point, Vec3 velocity_change, float radius) {
    std::vector<PartId> shoved;
    for (const PartId id : touching(point, radius)) {
        Part& body = parts_[by_id_.at(id)];
        // The touching list includes pinned and non-collidable parts. Only velocity changes here,
        // so the grid entry stays valid.
        if (!body.pinned && body.collidable) {
            body.velocity += velocity_change;
            shoved.push_back(id);
        }
    }
    return shoved;
}

}  // namespace world::space

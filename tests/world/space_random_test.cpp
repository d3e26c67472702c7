// The grid may only make a query faster: its answers must be those of testing every part.
#include <algorithm>

#include "world/fixtures.h"
#include "world/space.h"

namespace world::space {
namespace {

using math::Box;
using math::Vec3;
using part::Part;

std::optional<RayHit> ray_by_every_part(const Space& space, Vec3 origin, Vec3 direction, float reach) {
    const Vec3 unit = direction.direction_or_zero();
    if (unit == Vec3{}) return std::nullopt;
    std::optional<RayHit> best;
    for (Index index = 0; index < space.parts().size(); ++index) {
        const Part& part = space.parts()[index];
        const auto hit = part.raycast(origin, unit, reach);
        if (!hit || !part.collidable || (best && hit->distance >= best->distance)) continue;
        best = {index, part.id, origin + unit * hit->distance, hit->normal, hit->distance, part.friction};
    }
    return best;
}

std::optional<RayHit> floor_by_every_part(const Space& space, Vec3 point, float reach) {
    std::optional<RayHit> best;
    for (const Vec3 offset : {Vec3{}, {1, 0, 0.5f}, {1, 0, -0.5f}, {-1, 0, 0.5f}, {-1, 0, -0.5f}}) {
        const auto hit = ray_by_every_part(space, point + offset, {0, -1, 0}, reach);
        if (hit && hit->distance == 0 && offset != Vec3{}) continue;
        if (hit && (!best || hit->point.y > best->point.y)) best = hit;
    }
    return best;
}

std::optional<Push> push_by_every_part(const Space& space, Vec3 centre, float radius) {
    std::optional<part::Contact> best;
    for (const Part& part : space.parts()) {
        const auto contact = part.sphere_contact(centre, radius);
        if (contact && part.collidable && (!best || contact->depth > best->depth)) best = contact;
    }
    if (!best) return std::nullopt;
    return Push{best->normal * best->depth, best->normal};
}

std::vector<PartId> ids_where(const Space& space, const std::function<bool(const Part&)>& wanted) {
    std::vector<PartId> ids;
    for (const Part& part : space.parts()) {
        if (wanted(part)) ids.push_back(part.id);
    }
    return ids;
}

/// Where the parts and the queries of a random world lie.
struct Landscape {
    const char* name;
    Vec3 centre;
    /// Everything lies on a lattice, so that ties, and rays along the borders of cells, are common.
    bool aligned = false;
};

class RandomWorld {
public:
    RandomWorld(const Landscape& landscape, unsigned seed) : dice(seed), landscape_(landscape) {
        space.insert(block(landscape.centre - Vec3{0, 100, 0}, {2048, 8, 2048}));
        for (int count = 0; count < 300; ++count) space.insert(any_part());
    }

    Vec3 any_offset(float reach) {
        const Vec3 offset = dice.point(reach);
        if (!landscape_.aligned) return offset;
        return Vec3{std::round(offset.x / 8), std::round(offset.y / 8), std::round(offset.z / 8)} * 8;
    }

    Vec3 any_point() { return landscape_.centre + any_offset(100); }

    Part any_part() {
        return {.position = any_point(),
                .rotation = landscape_.aligned ? math::Basis{} : dice.rotation(),
                .size = any_offset(dice.one_in(20) ? 150 : 30).abs(),
                .shape = dice.one_in(4) ? part::Shape::Ball : part::Shape::Block,
                .collidable = !dice.one_in(8)};
    }

    /// Removes, replaces or nudges a part.
    void edit() {
        Part part = space.parts()[static_cast<std::size_t>(dice.between(1, 200))];
        if (dice.one_in(3)) {
            space.remove(part.id);
            space.insert(any_part());
            return;
        }
        part.position = dice.one_in(2) ? any_point() : part.position + any_offset(6);
        space.replace(part);
    }

    Dice dice;
    Space space;

private:
    Landscape landscape_;
};

void expect_same_answers(RandomWorld& world, Neighbourhood& around, Vec3 point) {
    SCOPED_TRACE(to_string(point));
    const Space& space = world.space;
    const Vec3 direction = world.any_offset(10);
    const float reach = world.dice.one_in(10) ? 1e5f : world.dice.between(1, 400);
    EXPECT_EQ(space.raycast(point, direction, reach), ray_by_every_part(space, point, direction, reach));

    const float radius = world.any_offset(16).abs().x + 0.5f;
    const auto floor = floor_by_every_part(space, point, radius);
    EXPECT_EQ(space.floor_under(point, radius), floor);
    EXPECT_EQ(around.floor_under(point, radius), floor);

    const auto push = push_by_every_part(space, point, radius);
    EXPECT_EQ(space.push_out(point, radius), push);
    EXPECT_EQ(around.push_out(point, radius), push);

    EXPECT_EQ(space.touching(point, radius), ids_where(space, [&](const Part& part) {
                  return (part.closest_point(point) - point).length() <= radius;
              }));

    const Box box = Box::around(point, world.any_offset(16).abs());
    const auto in_box = ids_where(space, [&](const Part& part) {
        return part.collidable && box.contains(part.closest_point(box.centre()));
    });
    EXPECT_EQ(space.parts_in_box(box.min, box.max), in_box);
    EXPECT_EQ(around.any_part_in(box), !in_box.empty());
}

TEST(RandomSpace, AnswersAsTestingEveryPartDoesWhileItIsEdited) {
    unsigned seed = 0;
    for (const Landscape& landscape :
         {Landscape{"tumbled"}, {"aligned", {}, true}, {"far out", {9e4f, -5e4f, 2e5f}}}) {
        SCOPED_TRACE(landscape.name);
        RandomWorld world(landscape, ++seed);
        std::vector<Index> storage;
        for (int spot = 0; spot < 200 && !HasFailure(); ++spot) {
            world.edit();
            Neighbourhood around(world.space, storage);
            const Vec3 point = world.any_point();
            for (int query = 0; query < 3; ++query) {
                expect_same_answers(world, around, point + world.any_offset(5));
            }
        }
    }
}

TEST(RandomSpace, NoNumberMakesItCrashOrHang) {
    Dice dice(4);
    Space space;
    for (int round = 0; round < 1000; ++round) {
        space.insert({.id = static_cast<PartId>(round % 50 + 1),
                      .position = dice.wild_point(),
                      .rotation = math::Basis::from_quaternion({dice.wild(), 1, 0, 1}),
                      .size = dice.wild_point(),
                      .friction = dice.wild(),
                      .elasticity = dice.wild(),
                      .shape = dice.one_in(2) ? part::Shape::Ball : part::Shape::Block,
                      .pinned = !dice.one_in(4)});
        EXPECT_TRUE(std::ranges::is_sorted(space.nearby(dice.wild_point(), dice.wild())));
        for (const auto& hit : {space.raycast(dice.wild_point(), dice.wild_point(), dice.wild()),
                                space.floor_under(dice.wild_point(), dice.wild())}) {
            EXPECT_TRUE(!hit || (hit->distance >= 0 && space.get(hit->id)->is_finite()));
        }
        space.parts_in_box(dice.wild_point(), dice.wild_point());
        space.push_out(dice.wild_point(), dice.wild());
        space.shove(dice.wild_point(), dice.wild_point(), dice.wild());
        if (dice.one_in(10)) space.step_bodies(dice.wild());
    }
}

}  // namespace
}  // namespace world::space

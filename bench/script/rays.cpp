/*
 * Compares a ray cast from a script with testing the ray against every box in a plain loop. The
 * same placements go into the dom and into `frames`, so both sides face the same 10,000 boxes. The
 * script's side also pays for the call, for making the ray and for one part that moves, while the
 * loop does nothing but change spaces and test.
 */
#include "script/bridge/handle.h"
#include "script/core/raycast.h"
#include "script/core/tree.h"
#include "script/values/cframe.h"
#include "script/vm/sandbox.h"
#include "support/figure.h"
#include "support/script_place.h"

namespace {

using namespace script::values;

const bench::Figure kCast(
    "script: FindPartOnRay among 10,000 parts, over bare box tests", bench::at_most(2), [] {
        constexpr Vector3 kHalfExtents = {2, 2, 2};
        const support::ScriptPlace place;
        std::vector<CFrame> frames;
        // 100 steps each way make the 10,000 parts. Multiples of 10 this small are exact in a
        // `float`, so the loops cannot gain or lose a step.
        for (float x = 0; x < 1000; x += 10) {
            for (float z = 0; z < 1000; z += 10) {
                const dod::Id part = place.dom().insert("Part"_name, "Part");
                // The angle differs along the grid, so the boxes do not share axes and a test has
                // to take the ray into the space of each box.
                frames.push_back({{x, 0, z}, from_euler_angles_xyz(0, x + z, 0)});
                script::tree::set_placement(place.dom(), part, frames.back());
                // The dom takes full sizes and `slab` takes half extents, hence the doubling.
                place.dom().set(part, "Size"_name, kHalfExtents * 2);
            }
        }

        // One part moves before each cast, as a character's does between a camera's.
        const script::Bytecode chunk = script::compile(R"(
        local ray, mover = Ray.new(Vector3.new(-50, 20, -30), Vector3.new(1000, -20, 1000)), ...
        mover.CFrame *= CFrame.Angles(0, 1, 0)
        return workspace:FindPartOnRay(ray, { mover }))")
                                           .value();
        const script::Context context = place.context();
        const script::Function cast = script::vm::load(context, "cast", chunk, context.globals()).value();
        // The chunk receives this part as `...`. It turns the part and then passes it to the cast
        // in a list.
        const auto mover = script::bridge::handle(*place.runtime, *place.dom().find_class("Part"_name),
                                                  script::security::Identity::GameScript);
        // The same line as in the script. It starts at height 20 and falls to the boxes' top at 2
        // after nine tenths of its length, near x = 850 and z = 870, so it passes over most of the
        // grid first.
        const Ray ray = Ray{{-50, 20, -30}, {1000, -20, 1000}}.unit();
        return bench::ratio([&] { cast.call(context, mover); },
                            [&] {
                                // The loop does not stop at a hit, so a round costs the full
                                // 10,000 tests. The origin is moved and turned into the box's
                                // space, the direction only turned, and the box then sits at zero
                                // with its sides along the axes.
                                for (const CFrame& frame : frames) {
                                    benchmark::DoNotOptimize(script::raycast::slab(
                                        point_to_object_space(frame, ray.origin),
                                        vector_to_object_space(frame, ray.direction), {}, kHalfExtents));
                                }
                            });
    });

}  // namespace

/*
 * Holds the tree's answers against a plain loop over the same boxes, for several sizes, ranges and
 * eyes. What the two must share is the result, not the way to it.
 */
#include "render/gpu/box_tree.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace render::gpu {
namespace {

using world::math::Box;
using world::math::Vec3;

TEST(BoxTree, AnswersAsTestingEveryBoxDoes) {
    // The cube that reaches 100 studs from the eye.
    const Matrix cube = {{{{0.01f, 0, 0}, 0}, {{0, 0.01f, 0}, 0}, {{0, 0, 0.01f}, 0}, {{}, 1}}};
    // The fixed seed makes a failure repeat.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> stray(-30, 30);
    for (const std::size_t count : {0, 1, 4, 5, 333}) {
        std::vector<Box> boxes(count);
        for (std::size_t i = 0; i < count; ++i) {
            boxes[i] = Box::around({static_cast<float>(i) * 2, stray(random), stray(random)}, Vec3::splat(3));
        }
        BoxTree tree(boxes);
        // Moves one box far beyond the row, in the tree and in the list together, so that the loop
        // stays a fair reference.
        if (count > 4) tree.set(4, boxes[4] = Box::around({400, 0, 0}, Vec3::splat(1)));

        // For 333 boxes this is 3 up to 267, so both ends fall inside the row.
        const BoxTree::Range among{count / 100, count - count / 5};
        for (const Vec3 eye : {Vec3{}, Vec3{330, 0, 0}, Vec3{300, 110, 0}, Vec3{0, 0, 900}}) {
            const Volume volume(cube, eye);
            std::vector<std::size_t> expected, found;
            // An empty range keeps this value, and the tree must answer the same.
            float nearest = std::numeric_limits<float>::infinity();
            for (std::size_t i = among.first; i < among.end; ++i) {
                if (volume.meets(boxes[i])) expected.push_back(i);
                // Clamping the eye to a box gives the box's nearest point, or the eye itself when
                // it is inside.
                nearest = std::min(nearest, (eye.clamp(boxes[i].min, boxes[i].max) - eye).length());
            }
            tree.find(among, volume, [&](BoxTree::Range range) {
                for (std::size_t i = range.first; i < range.end; ++i) found.push_back(i);
            });
            // Order counts here, so the ranges must come in ascending order and without overlap.
            EXPECT_EQ(found, expected) << count;
            EXPECT_EQ(tree.distance_from(among, eye), nearest) << count;
            // The guess may lie outside the range or the tree. With no boxes, end - 1 wraps round
            // to the largest number.
            for (const std::size_t guess : {among.first, among.end - 1, count / 2, std::size_t{1} << 40}) {
                const BoxTree::Nearest found_nearest = tree.nearest_to(among, eye, guess);
                EXPECT_EQ(found_nearest.distance, nearest) << count << " guessing " << guess;
                if (among.first < among.end) {
                    const Box& box = boxes[found_nearest.box];
                    // Compares distances and not indices, since two boxes may be equally near.
                    EXPECT_EQ((eye.clamp(box.min, box.max) - eye).length(), nearest) << count;
                }
            }
        }
    }
}

TEST(BoxTree, APointThatIsNotANumberIsInfinitelyFarFromEveryBox) {
    const BoxTree tree({Box::around({}, Vec3::splat(1)), Box::around({5, 0, 0}, Vec3::splat(1))});
    const Vec3 lost{NAN, 0, 0};
    EXPECT_EQ(tree.distance_from({0, 2}, lost), std::numeric_limits<float>::infinity());
    for (const std::size_t guess : {0, 1}) {
        EXPECT_EQ(tree.nearest_to({0, 2}, lost, guess).distance, std::numeric_limits<float>::infinity());
    }
}

}  // namespace
}  // namespace render::gpu

#pragma once

#include <gtest/gtest.h>

#include "render/renderer.h"
#include "render/scene/shapes.h"

namespace render {

using world::math::Vec3;

/// A picture and the camera that took it. Colours run from 0 to 255.
struct Shot {
    images::Picture picture;
    scene::Camera camera;

    Vec3 pixel(std::size_t x, std::size_t y) const {
        const std::uint8_t* bytes = &picture.rgba.at((y * picture.width + x) * 4);
        return {float(bytes[0]), float(bytes[1]), float(bytes[2])};
    }

    /// The colour where a point of the world shows.
    Vec3 at(Vec3 point) const {
        const auto [x, y] =
            camera.project(point, {float(picture.width), float(picture.height)}).value().point;
        return pixel(std::size_t(x), std::size_t(y));
    }

    /// The mean of its channels.
    float light(Vec3 point) const { return at(point).dot(Vec3::splat(1 / 3.0f)); }

    /// The greatest step in any channel between pixels that lie side by side, away from the edges.
    float sharpest_step(std::size_t margin = 0) const {
        float step = 0;
        for (std::size_t y = margin + 1; y < picture.height - margin; ++y) {
            for (std::size_t x = margin + 1; x < picture.width - margin; ++x) {
                const Vec3 change =
                    (pixel(x, y) - pixel(x - 1, y)).abs().max((pixel(x, y) - pixel(x, y - 1)).abs());
                step = std::max({step, change.x, change.y, change.z});
            }
        }
        return step;
    }
};

/// A scene, a camera that looks down at the origin, and a renderer.
class Stage : public testing::Test {
protected:
    static constexpr Rgba kGrey{0.6f, 0.6f, 0.6f}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

    Shot shoot(const scene::Frame& frame) {
        auto picture = renderer.draw(frame, camera, 128, 96);
        EXPECT_TRUE(picture) << picture.error().text;
        return {std::move(picture).value(), camera};
    }
    Shot shoot() { return shoot(scene); }

    /// Its top is at height 0.
    void add_floor() {
        scene.solids.push_back({.colour = kGrey, .position = {0, -0.5f, 0}, .size = {2000, 1, 2000}});
    }

    Renderer renderer = Renderer::headless().value();
    scene::Scene scene;
    scene::Camera camera{.eye = {0, 20, 0}, .target = {}, .up = {0, 0, -1}};
};

/// Whether one channel of a colour stands well above the others.
inline testing::AssertionResult leads(std::size_t channel, Vec3 colour) {
    if (colour[channel] > std::max(colour[(channel + 1) % 3], colour[(channel + 2) % 3]) + 20)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << to_string(colour);
}

}  // namespace render

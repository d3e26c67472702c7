#pragma once

#include <cstdint>

namespace mobile {

/// A position or a movement on the screen, in the units that the host passes.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

/// A width and a height, in pixels or logical units.
struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const Size&) const = default;
};

}  // namespace mobile

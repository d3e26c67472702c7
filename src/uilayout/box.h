#pragma once

#include <array>
#include <cmath>

namespace uilayout {

/// A point or an extent in GUI units, indexed by axis: x to the right, then y downwards.
using Pair = std::array<float, 2>;

/// A rectangle from its top-left corner. A size may be negative, as scripts may set it.
struct Box {
    Pair position{};
    Pair size{};

    /// Whether both corners are numbers.
    bool is_finite() const {
        return std::isfinite(position[0] + size[0]) && std::isfinite(position[1] + size[1]);
    }

    bool operator==(const Box&) const = default;
};

}  // namespace uilayout

/*
 * Converts between the physical pixels that a host reports and logical units. Reports are stored
 * raw. The calculations take the density through its accessor, so an unusable one is replaced in a
 * single place.
 */
#include "mobile/surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mobile::surface {
namespace {

constexpr float kSmallestSide = 16;
constexpr float kLargestSide = 8192;

std::uint32_t logical_side(std::uint32_t pixels, float density) {
    // A tiny density takes the quotient far past any integer, so the limit comes before the conversion.
    const float side = static_cast<float>(pixels) / density;
    // The fraction is cut off after the clamp: 1080 pixels at density 3 give 360, and 20 at
    // density 2 give 10, raised to 16.
    return static_cast<std::uint32_t>(std::clamp(side, kSmallestSide, kLargestSide));
}

}  // namespace

std::optional<Size> quirk_size(std::string_view device) {
    if (device == "SM-T230NU") return Size{960, 600};
    return std::nullopt;
}

Surface::Surface(std::uint32_t width, std::uint32_t height, std::string device, float density)
    : device_(std::move(device)), physical_{width, height}, density_(density) {}

void Surface::resize(std::uint32_t width, std::uint32_t height, float density) {
    physical_ = {width, height};
    density_ = density;
}

float Surface::density() const {
    // Other methods divide by this, so zero, infinity and NaN must not get through.
    return std::isfinite(density_) && density_ > 0 ? density_ : 1;
}

Size Surface::logical() const {
    // A model's fixed size wins over the report, so a resize does not change it.
    return quirk_size(device_).value_or(
        Size{logical_side(physical_.width, density()), logical_side(physical_.height, density())});
}

Size Surface::buffers_on_resume() const {
    const auto [width, height] = logical();
    // The longer side becomes the width: 360 by 640 turns into 640 by 360.
    return {std::max(width, height), std::min(width, height)};
}

Point Surface::to_logical(Point point) const {
    return {point.x / density(), point.y / density()};
}

Point Surface::to_physical(Point point) const {
    return {point.x * density(), point.y * density()};
}

}  // namespace mobile::surface

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mobile/geometry.h"

namespace mobile::surface {

/// The fixed logical size of a device model that needs one.
std::optional<Size> quirk_size(std::string_view device);

/// The host's drawing surface, kept as the host reports it.
class Surface {
public:
    Surface() = default;

    /// Width and height are physical pixels; the density is physical pixels per logical unit.
    Surface(std::uint32_t width, std::uint32_t height, std::string device, float density);

    /// Takes a new report from the host, unclamped.
    void resize(std::uint32_t width, std::uint32_t height, float density);

    /// The device's model name.
    const std::string& device() const { return device_; }

    /// The size in physical pixels.
    Size physical() const { return physical_; }

    /// The reported density, or 1 when that is not a positive finite number.
    float density() const;

    /// The size in logical units, each side within 16..8192.
    Size logical() const;

    /// The size of the drawing buffers at the start.
    Size buffers() const { return logical(); }

    /// The size of the drawing buffers when graphics come back, which is always landscape.
    Size buffers_on_resume() const;

    /// Physical pixels to logical units.
    Point to_logical(Point point) const;

    /// Logical units to physical pixels.
    Point to_physical(Point point) const;

private:
    std::string device_;
    Size physical_;
    float density_ = 1;
};

}  // namespace mobile::surface

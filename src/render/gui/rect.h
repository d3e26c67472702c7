#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "dod/payloads.h"
#include "render/colour.h"
#include "render/text/face.h"
#include "uilayout/box.h"

namespace render::gui {

using uilayout::Pair;

/// A rectangle by its four sides, y downwards.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// The sides of a box, in order even when its size is negative.
    static Edges of(uilayout::Box box);

    float width() const { return right - left; }
    float height() const { return bottom - top; }

    /// Also when a side is not a number.
    bool empty() const { return !(left < right && top < bottom); }

    /// The left and top sides belong to the rectangle; the other two do not.
    bool contains(Pair point) const;

    /// What both cover. May be empty.
    Edges within(const Edges& other) const;

    bool operator==(const Edges&) const = default;
};

/// The clip that hides nothing on the screen.
inline constexpr Edges kUnclipped{0, 0, std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

/// What a rectangle shows over its background: nothing, its text, its image, and again nothing.
enum class Kind : std::uint8_t { Frame, Text, Image, Viewport };

/// Where text lies along an axis: left or top, centre, right or bottom.
enum class Align : std::uint8_t { Start, Centre, End };

/// One drawable rectangle, in GUI units. A list of them is drawn in its own order, the last on top.
/// The defaults are those of an overlay: no background, no clipping, an untinted whole image.
struct Rect {
    std::string text;
    /// A content reference.
    std::string image;
    Pair position{};
    Pair size{};
    Rgba background{0, 0, 0, 0};
    Rgba text_colour{0, 0, 0, 0};
    /// The bounds of scaled text.
    float min_text_size = 1;
    float max_text_size = 100;
    Rgba image_tint;
    /// The share of the image, or of `image_rect`, that shows.
    Edges image_square{0, 0, 1, 1};
    Edges clip = kUnclipped;
    /// The part of the image to show, in its pixels. Sides out of order mirror it.
    std::optional<Edges> image_rect;
    /// The height of a line.
    float text_size = 0;
    /// Its place among the rectangles that were made with it.
    std::uint32_t order = 0;
    /// The ZIndex by which the layout sorted it.
    std::int32_t layer = 0;
    bool wrapped = false;
    /// The text takes the greatest size that fits, in place of `text_size`.
    bool scaled = false;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;
    Kind kind = Kind::Frame;
    text::Face face = text::Face::Regular;
    /// The GUI object that made it; none for an overlay.
    std::optional<dod::Id> instance;
    /// Whether that object takes input.
    bool active = false;
    /// The colour of a copy of the text just below and right of it.
    Rgba text_shadow{0, 0, 0, 0};
    /// The width of a border around the outside.
    float border = 0;
    Rgba border_colour{0, 0, 0, 0};
    /// Makes the image a nine-slice: the middle that stretches, in pixels from the corner of the shown part.
    std::optional<Edges> slice_centre;
    /// The GUI units that one pixel of a nine-slice's rim takes.
    float slice_scale = 1;

    Edges edges() const { return Edges::of({position, size}); }

    bool operator==(const Rect&) const = default;
};

/// The topmost rectangle of a GUI object that holds the point within its clip, or null. Overlays such as the
/// drawn cursor are passed over, so the answer always has an `instance`.
const Rect* hit(std::span<const Rect> rects, Pair point);

/// Like `hit`, among the objects that take input.
const Rect* hit_active(std::span<const Rect> rects, Pair point);

}  // namespace render::gui

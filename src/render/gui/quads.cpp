/*
 * Turns GUI rectangles into clipped, coloured quads in pixels. For each rectangle the painter
 * first sets its clip, then emits background, border and image or text in that order, so that
 * later quads lie over earlier ones. Every piece ends in `add`, which crops it to the clip, cuts
 * its texels to match and enforces the quad limit.
 */
#include "render/gui/quads.h"

#include <algorithm>
#include <cmath>

#include "base/saturate.h"
#include "render/text/lines.h"

namespace render::gui {
namespace {

using Colour = std::array<std::uint8_t, 4>;

/// The four lines that cut one axis of a nine-slice.
using Cuts = std::array<float, 4>;

Edges edges_of(images::Region region) {
    return {static_cast<float>(region.x), static_cast<float>(region.y),
            static_cast<float>(region.x + region.width), static_cast<float>(region.y + region.height)};
}

/// What lies in `to` where `part` lies in `from`.
Edges map(Edges part, Edges from, Edges to) {
    const float across = to.width() / from.width(), down = to.height() / from.height();
    return {to.left + (part.left - from.left) * across, to.top + (part.top - from.top) * down,
            to.left + (part.right - from.left) * across, to.top + (part.bottom - from.top) * down};
}

/// Rounds halves the same way on both sides of zero, so that a size does not change as a box moves.
float snap(float pixels) {
    return std::floor(pixels + 0.5f);
}

/// How much of the spare room lies before aligned text.
float share_before(Align align) {
    // Relies on the order of `Align`: start gives 0, centre 0.5 and end 1.
    return static_cast<float>(std::to_underlying(align)) / 2;
}

/// Cuts the shown image along one axis, from 0 to 1, and the box from `low` to `high`. Rims that do not fit
/// the box shrink alike.
std::pair<Cuts, Cuts> slice(float extent, float centre_low, float centre_high, float low, float high,
                            float zoom) {
    const float first = std::fmin(std::fmax(centre_low, 0.0f), extent);
    const float second = std::fmin(std::fmax(centre_high, first), extent);
    // With an image extent of 100 and a centre from 20 to 70, the rims need 20 + 30 pixels; a box
    // 25 wide caps the zoom at 0.5, for rims of 10 and 15. Without rims the quotient is infinite
    // or NaN, and `fmin` then keeps the given zoom.
    zoom = std::fmin(zoom, (high - low) / (first + extent - second));
    const float middle_start = snap(low + first * zoom);
    return {{0, first / extent, second / extent, 1},
            {low, middle_start, std::max(snap(high - (extent - second) * zoom), middle_start), high}};
}

class Painter {
public:
    Painter(const text::Font* font, const images::Atlas* atlas, Canvas canvas, std::vector<Quad>& quads)
        : font_(font),
          atlas_(atlas),
          scale_(canvas.scale),
          target_(edges_of({0, 0, canvas.width, canvas.height})),
          quads_(quads) {}

    void paint(const Rect& rect) {
        clip_ = to_pixels(rect.clip).within(target_);
        const Edges box = to_pixels(rect.edges());
        if (clip_.empty() || !std::isfinite(box.width() + box.height())) return;

        fill(box, rect.background.to_bytes());
        if (rect.border > 0)
            paint_border(box, std::max(snap(rect.border * scale_), 1.0f), rect.border_colour.to_bytes());
        if (rect.kind == Kind::Image && atlas_) paint_image(rect, box);
        if (rect.kind == Kind::Text && font_ && !rect.text.empty()) paint_text(rect);
    }

private:
    // Rounds sides, not sizes, so that boxes which share a side in units share it in pixels too,
    // with no gap or overlap.
    Edges to_pixels(Edges units) const {
        return {snap(units.left * scale_), snap(units.top * scale_), snap(units.right * scale_),
                snap(units.bottom * scale_)};
    }

    // Crops the texels by the same share as the edges: a quad from 0 to 10 showing texels 20 to
    // 40, clipped to 5 to 10, shows 30 to 40. `limits` stays as it was, since it bounds sampling
    // and not placement.
    void add(Quad quad) {
        const Edges shown = quad.edges.within(clip_);
        if (shown.empty() || quad.colour[3] == 0 || quads_.size() == kMaxQuads) return;
        if (quad.paint != Paint::Plain && shown != quad.edges)
            quad.texels = map(shown, quad.edges, quad.texels);
        quad.edges = shown;
        // An image part with no width makes `slice` divide zero by zero; its NaN texels end here.
        if (std::isfinite(quad.texels.width() + quad.texels.height())) quads_.push_back(quad);
    }

    void fill(Edges box, Colour colour) { add({.edges = box, .colour = colour, .paint = Paint::Plain}); }

    /// Four strips that do not overlap, since the border may be translucent.
    void paint_border(Edges box, float width, Colour colour) {
        const Edges outer{box.left - width, box.top - width, box.right + width, box.bottom + width};
        fill({outer.left, outer.top, outer.right, box.top}, colour);
        fill({outer.left, box.bottom, outer.right, outer.bottom}, colour);
        fill({outer.left, box.top, box.left, box.bottom}, colour);
        fill({box.right, box.top, outer.right, box.bottom}, colour);
    }

    /// Samples nothing outside `texels`, which keeps a sprite's neighbours, and a slice's, out of it.
    void add_image(Edges box, Edges texels, Edges region, Colour tint) {
        // A mirrored image has its left texel to the right of its right one. The limits need them
        // in order, while the quad keeps the original `texels` and so the mirroring.
        const Edges sorted = Edges::of({{texels.left, texels.top}, {texels.width(), texels.height()}});
        const auto span = [](float low, float high, float least, float most) {
            // Leaves at least one texel: 3.2 and 3.4 both round to 3, and the range becomes 3 to
            // 4.
            const float first = std::fmin(std::fmax(snap(low), least), most - 1);
            return std::pair(first, std::fmin(std::fmax(snap(high), first + 1), most));
        };
        const auto [left, right] = span(sorted.left, sorted.right, region.left, region.right);
        const auto [top, bottom] = span(sorted.top, sorted.bottom, region.top, region.bottom);
        add({box, texels, {left, top, right, bottom}, tint, Paint::Image});
    }

    void paint_image(const Rect& rect, Edges box) {
        const auto place = atlas_->get(rect.image);
        if (!place) return;
        constexpr Edges kUnit{0, 0, 1, 1};
        // `whole` is in the image's own pixels, but the atlas may hold it shrunk: for a side of
        // 2000 kept in 1000 texels, pixel 200 lies 100 texels into the region.
        const Edges whole = edges_of({0, 0, place->width, place->height}), region = edges_of(place->region);
        const Edges pixels = map(rect.image_square, kUnit, rect.image_rect.value_or(whole));
        const Edges texels = map(pixels, whole, region);
        const Colour tint = rect.image_tint.to_bytes();
        if (!rect.slice_centre) return add_image(box, texels, region, tint);

        const Edges centre = *rect.slice_centre;
        const float zoom = rect.slice_scale * scale_;
        // A mirrored `image_rect` has a negative width, so the cuts are made on its size alone;
        // mapping the shares onto `texels` below restores the direction.
        const auto [u, x] =
            slice(std::abs(pixels.width()), centre.left, centre.right, box.left, box.right, zoom);
        const auto [v, y] =
            slice(std::abs(pixels.height()), centre.top, centre.bottom, box.top, box.bottom, zoom);
        for (const std::size_t row : {0, 1, 2}) {
            for (const std::size_t column : {0, 1, 2}) {
                add_image({x[column], y[row], x[column + 1], y[row + 1]},
                          map({u[column], v[row], u[column + 1], v[row + 1]}, kUnit, texels), region, tint);
            }
        }
    }

    /// Wrapped text stays within a line of its box, so the hidden rows of a long list need no measuring.
    bool is_scrolled_away(const Rect& rect) const {
        // `paint_text` cuts wrapped text to the lines that fit, or to one, which is why a line of
        // slack suffices. Unwrapped text has no such bound and is never skipped here.
        const Edges box = rect.edges();
        const float reach = box.height() + std::max(rect.text_size, rect.min_text_size);
        return rect.wrapped &&
               ((box.bottom + reach) * scale_ < clip_.top || (box.top - reach) * scale_ > clip_.bottom);
    }

    void paint_text(const Rect& rect) {
        if (is_scrolled_away(rect)) return;
        const text::Glyphs& glyphs = font_->glyphs(rect.face);
        const Edges box = rect.edges();
        const float size = rect.scaled
                               ? text::size_to_fit(glyphs, rect.text, {box.width(), box.height()},
                                                   rect.wrapped, rect.min_text_size, rect.max_text_size)
                               : rect.text_size;
        if (!(size > 0)) return;
        text::break_lines(glyphs, rect.text, size, rect.wrapped ? box.width() : 0, lines_);
        if (rect.wrapped) {
            // The extra unit forgives a slightly short box: a height of 35 holds two lines of 18.
            // One line stays however low the box is, so `break_lines` must have left at least one.
            const auto fitting = base::saturate<std::size_t>((box.height() + 1) / size);
            lines_.resize(std::clamp<std::size_t>(fitting, 1, lines_.size()));
        }

        const float drop = std::max(snap(scale_), 1.0f);
        // Text taller than its box has negative room to spare, so centred text sticks out equally
        // at both ends.
        float top =
            box.top + (box.height() - size * static_cast<float>(lines_.size())) * share_before(rect.vertical);
        for (const text::Line& line : lines_) {
            const float left = box.left + (box.width() - line.width) * share_before(rect.horizontal);
            const Pair pen{snap(left * scale_),
                           snap((top + glyphs.ascent * size / text::kBakedSize) * scale_)};
            paint_line(glyphs, line.text, {pen[0] + drop, pen[1] + drop}, size * scale_,
                       rect.text_shadow.to_bytes());
            paint_line(glyphs, line.text, pen, size * scale_, rect.text_colour.to_bytes());
            top += size;
        }
    }

    /// The pen stands on the baseline. All in pixels.
    void paint_line(const text::Glyphs& glyphs, std::string_view rest, Pair pen, float size, Colour colour) {
        if (colour[3] == 0 || pen[1] + size < clip_.top || pen[1] - 2 * size > clip_.bottom) return;
        const float across = size / text::kBakedSize;
        // The loop relies on `take` to shorten `rest`; a pen more than one size past the clip ends
        // it sooner.
        while (!rest.empty() && pen[0] - size < clip_.right) {
            const text::Glyph& glyph = glyphs.take(rest);
            // Stretches glyphs so that their body is a whole number of pixels high: a body of 20
            // at 0.33 would be 6.6, so it becomes 7 and `down` 0.35. Widths keep the plain scale.
            const float down = std::max(snap(glyph.body_height * across), 1.0f) / glyph.body_height;
            const Edges texels = edges_of(glyph.region);
            const float left = pen[0] + glyph.left * across, top = pen[1] + glyph.top * down;
            add({{left, top, left + texels.width() * across, top + texels.height() * down},
                 texels,
                 texels,
                 colour,
                 Paint::Glyph});
            pen[0] += glyph.advance * across;
        }
    }

    const text::Font* font_;
    const images::Atlas* atlas_;
    float scale_;
    Edges target_;
    std::vector<Quad>& quads_;
    /// Of the rectangle that is being painted, in pixels.
    Edges clip_;
    std::vector<text::Line> lines_;
};

}  // namespace

void make_quads(std::span<const Rect> rects, const text::Font* font, const images::Atlas* atlas,
                Canvas canvas, std::vector<Quad>& quads) {
    quads.clear();
    Painter painter(font, atlas, canvas, quads);
    for (const Rect& rect : rects) {
        // The cap costs the topmost rectangles, as the list runs from bottom to top.
        if (quads.size() == kMaxQuads) break;
        painter.paint(rect);
    }
}

}  // namespace render::gui

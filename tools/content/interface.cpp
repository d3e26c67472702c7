/*
 * Draws the interface's icons and mouse cursors from distances to their edges, and adds a PNG
 * recipe for each. A shape returns a signed distance, so min joins two shapes, max keeps what they
 * share, a minus sign turns one inside out and subtracting a number makes it grow. The painters
 * scale a picture's points to the shape's units and let coverage turn the distance into a soft
 * edge. Icons are measured on a grid and cursors in pixels, so their shapes cannot be swapped.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

#include "canvas.h"
#include "recipes.h"

namespace content {
namespace {

/// A shape is the distance from a point to its edge, negative inside.
using Shape = float (*)(Point);

float disc(Point at, Point centre, float radius) {
    return std::hypot(at.u - centre.u, at.v - centre.v) - radius;
}

// Measures from a smaller box, drawn in by `corner`, and then grows it back, which rounds the
// corners. For a box of 4 by 4 with a corner of 1, a point 3 to the right of the centre has x = 2
// and y = -1, and so a distance of 2 - 1 = 1. The min term matters only inside, where both are
// negative.
float box(Point at, Point centre, float width, float height, float corner) {
    const float x = std::abs(at.u - centre.u) - width / 2 + corner;
    const float y = std::abs(at.v - centre.v) - height / 2 + corner;
    return std::hypot(std::max(x, 0.0f), std::max(y, 0.0f)) + std::min(std::max(x, y), 0.0f) - corner;
}

/// The edge of a shape, drawn with the icons' pen.
float outline(float distance) {
    // The pen reaches 1 to either side of the edge, so a stroke is 2 units wide.
    return std::abs(distance) - 1;
}

/// A line through the points, drawn with the icons' pen.
float line(Point at, std::initializer_list<Point> points) {
    float nearest = INFINITY;
    for (const Point* from = points.begin(); from + 1 != points.end(); ++from) {
        const float x = from[1].u - from->u, y = from[1].v - from->v;
        // How far along the segment the nearest point lies. Neighbouring points must differ, or
        // this divides by zero. The clamp below holds the result to the segment, which gives round
        // ends.
        const float along = ((at.u - from->u) * x + (at.v - from->v) * y) / (x * x + y * y);
        const float share = std::clamp(along, 0.0f, 1.0f);
        nearest = std::min(nearest, disc(at, {from->u + x * share, from->v + y * share}, 0));
    }
    return outline(nearest);
}

/// The inside of a closed line through the corners, whose last must repeat the first.
float polygon(Point at, std::initializer_list<Point> corners) {
    bool inside = false;
    for (const Point* from = corners.begin(); from + 1 != corners.end(); ++from) {
        const Point to = from[1];
        // Counts the edges to the right of the point; an odd number means it is inside. Comparing
        // both ends in the same way counts a shared corner once and passes over level edges, which
        // would divide by zero below.
        if ((from->v > at.v) != (to.v > at.v))
            inside ^= at.u < std::lerp(from->u, to.u, (at.v - from->v) / (to.v - from->v));
    }
    // The 1 undoes the pen's width and leaves the plain distance to the border.
    const float distance = line(at, corners) + 1;
    return inside ? -distance : distance;
}

// Icons lie on a grid of 24 by 24.
constexpr float kGrid = 24;
constexpr Point kMiddle{12, 12};

float minus(Point at) {
    return line(at, {{6, 12}, {18, 12}});
}

float plus(Point at) {
    // Swapping the coordinates turns the level stroke into an upright one.
    return std::min(minus(at), minus({at.v, at.u}));
}

float menu(Point at) {
    return std::min(
        {line(at, {{5, 7}, {19, 7}}), line(at, {{5, 12}, {19, 12}}), line(at, {{5, 17}, {19, 17}})});
}

float chat(Point at) {
    // Bubble and tail are joined before the outline is taken, so no stroke runs between them.
    return outline(
        std::min(box(at, {12, 11}, 16, 12, 4), polygon(at, {{8, 13}, {8, 20}, {16, 13}, {8, 13}})));
}

float players(Point at) {
    // The max cuts the ring off below 20.5 and leaves an arch whose middle line peaks at 22 - 7.5
    // = 14.5.
    const float shoulders = std::max(outline(disc(at, {12, 22}, 7.5f)), at.v - 20.5f);
    return std::min(outline(disc(at, {12, 8}, 3.5f)), shoulders);
}

float camera(Point at) {
    const float body = std::min(box(at, {12, 13}, 18, 13, 3), box(at, {12, 7}, 7, 6, 1.5f));
    return std::min(outline(body), outline(disc(at, {12, 13}, 3)));
}

float fullscreen(Point at) {
    // Folding the grid about its middle makes one corner bracket appear in all four quarters.
    return line({std::abs(at.u - 12), std::abs(at.v - 12)}, {{3, 7}, {7, 7}, {7, 3}});
}

float leave(Point at) {
    return std::min({line(at, {{10, 5}, {5, 5}, {5, 19}, {10, 19}}), line(at, {{10, 12}, {19, 12}}),
                     line(at, {{15.5f, 8}, {19.5f, 12}, {15.5f, 16}})});
}

float play(Point at) {
    // Growing the triangle by 1.5 also rounds its corners.
    return polygon(at, {{8, 7}, {17, 12}, {8, 17}, {8, 7}}) - 1.5f;
}

float jump(Point at) {
    return std::min(line(at, {{6, 11}, {12, 5}, {18, 11}}), line(at, {{12, 6}, {12, 19}}));
}

float warning(Point at) {
    return std::min(
        {outline(disc(at, kMiddle, 10)), line(at, {{12, 7}, {12, 12.5f}}), disc(at, {12, 16.5f}, 1.3f)});
}

// A mountain over a lake.
float logo(Point at) {
    const float peaks =
        polygon(at, {{5, 13}, {10, 5.5f}, {13.3f, 10.4f}, {15.5f, 8}, {19, 13}, {5, 13}}) - 0.5f;
    const float ripples = std::min(line(at, {{7, 16}, {17, 16}}), line(at, {{9.5f, 18.8f}, {14.5f, 18.8f}}));
    // Cuts the peaks and the ripples out of a rounded tile, so they are transparent. Adding 0.25
    // thins the ripples from a half-width of 1 to 0.75.
    return std::max(box(at, kMiddle, 23.5f, 23.5f, 6), -std::min(peaks, ripples + 0.25f));
}

struct Icon {
    std::string_view name;
    Shape shape;
    int side = 48;
};

constexpr Icon kIcons[] = {
    {"camera", camera},
    {"chat", chat},
    {"disc", [](Point at) { return disc(at, kMiddle, 11.8f); }, 160},
    {"fullscreen", fullscreen},
    {"jump", jump, 80},
    {"leave", leave},
    {"logo", logo, 160},
    {"menu", menu},
    {"minus", minus},
    {"panel", [](Point at) { return box(at, kMiddle, kGrid, kGrid, 10); }, 24},
    {"play", play},
    {"players", players},
    {"plus", plus},
    {"warning", warning, 96},
};

/// How much of a pixel lies inside an edge that is `distance` pixels away.
float coverage(float distance) {
    // An edge through the middle of a pixel covers half of it, and half a pixel to either side
    // gives all or nothing.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

/// White, for the GUI to tint.
Picture paint_icon(const Icon& icon) {
    return paint(icon.side, [&](Point at) {
        const float distance = icon.shape({at.u * kGrid, at.v * kGrid});
        // Turns grid units into pixels, two to a unit at a side of 48, so the soft edge is one
        // pixel wide at whatever size the icon is drawn.
        return Colour{1, 1, 1, coverage(distance * static_cast<float>(icon.side) / kGrid)};
    });
}

// Cursors are measured in pixels from their hot spot.
float arrow(Point at) {
    return polygon(at, {{1, 2}, {13, 13}, {6, 13.5f}, {1, 18.5f}, {1, 2}}) - 0.6f;
}

float target(Point at) {
    return std::min(outline(disc(at, {}, 8)) - 0.2f, disc(at, {}, 2.2f));
}

float dot(Point at) {
    return disc(at, {}, 3);
}

struct Cursor {
    std::string_view name;
    Shape shape;
    Colour fill;
    int side = 64;
};

constexpr Colour kWhite{1, 1, 1}, kMint{0.55f, 0.96f, 0.86f};

constexpr Cursor kCursors[] = {
    {"ArrowFarCursor", arrow, kWhite},
    {"ArrowCursor", arrow, kMint},
    {"DragCursor", target, kMint},
    {"MouseLockedCursor", dot, kWhite, 32},
};

/// With a dark rim and a soft shadow, to be seen on any ground. The hot spot is the centre.
Picture paint_cursor(const Cursor& cursor) {
    constexpr Colour kRim{0.05f, 0.07f, 0.1f};
    return paint(cursor.side, [&](Point at) {
        const auto side = static_cast<float>(cursor.side);
        // Moves the origin to the centre of the picture, where the hot spot is. One unit is
        // already a pixel, so the distance needs no scaling.
        const Point pixel{(at.u - 0.5f) * side, (at.v - 0.5f) * side};
        const float distance = cursor.shape(pixel);
        // Looking 1.5 pixels higher up the shape makes the shadow fall 1.5 pixels lower.
        const float shadow = 0.3f * ramp(4, 0, cursor.shape({pixel.u, pixel.v - 1.5f}));
        Colour colour = mix(kRim, cursor.fill, coverage(distance));
        // The picture is opaque for 1.2 pixels beyond the fill, and that band shows as the rim.
        // Taking the larger value keeps the shadow from adding to the rim's soft edge.
        colour.a = std::max(coverage(distance - 1.2f), shadow);
        return colour;
    });
}

}  // namespace

void add_interface(Recipes& recipes) {
    for (const Icon& icon : kIcons) {
        // Holds a reference to an element of the constant table, which is still there when the
        // recipe is run.
        recipes.push_back({fmt::format("content/textures/ui/{}.png", icon.name),
                           [&icon] { return png_of(paint_icon(icon)); }});
    }
    for (const Cursor& cursor : kCursors) {
        recipes.push_back({fmt::format("content/textures/{}.png", cursor.name),
                           [&cursor] { return png_of(paint_cursor(cursor)); }});
    }
}

}  // namespace content

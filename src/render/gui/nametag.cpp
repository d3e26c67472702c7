/*
 * Turns character tags into flat GUI rectangles. A first pass over the tags drops those that
 * cannot be seen and projects the rest to a screen anchor; after a sort by distance, a second pass
 * gives each survivor a name above its anchor and a health bar below it, as far as its own
 * distances allow. Later rectangles cover earlier ones, so the push order is the drawing order.
 */
#include "render/gui/nametag.h"

#include <algorithm>

#include "render/gui/appearance.h"

namespace render::nametag {
namespace {

constexpr world::math::Vec3 kAboveHead{0, 1.5f, 0};
constexpr float kFarthest = 100;
constexpr float kFaintest = 0.99f;
constexpr gui::Pair kNameSize{240, 18};
constexpr gui::Pair kBarSize{56, 5};
/// Between the anchor and the name above it, and the bar below it.
constexpr float kGap = 2;

struct Shown {
    const Tag* tag;
    gui::Pair anchor;
    float distance;
    float opacity;
};

gui::Rect name_of(const Shown& shown) {
    const Rgba colour = shown.tag->colour;
    return {
        .text = shown.tag->text.substr(0, gui::kMaxTextBytes),
        .position = {shown.anchor[0] - kNameSize[0] / 2, shown.anchor[1] - kGap - kNameSize[1]},
        .size = kNameSize,
        .text_colour = {colour.r, colour.g, colour.b, shown.opacity},
        .text_size = kNameSize[1],
        .horizontal = gui::Align::Centre,
        .vertical = gui::Align::Centre,
        .kind = gui::Kind::Text,
        .face = text::Face::Bold,
        .text_shadow = {0, 0, 0, 0.7f * shown.opacity},
    };
}

/// A dark trough, filled by a bar that turns from green through yellow to red as it shrinks.
void add_health(const Shown& shown, std::vector<gui::Rect>& rects) {
    // `fmax` turns a NaN share into 0; `draw` has already ruled out a maximum of 0 or less.
    const float share = std::fmin(std::fmax(shown.tag->health / shown.tag->max_health, 0.0f), 1.0f);
    const gui::Pair corner{shown.anchor[0] - kBarSize[0] / 2, shown.anchor[1] + kGap};
    const Rgba dark{0, 0, 0, 0.6f * shown.opacity};
    // Full health gives red 0.2 and green 0.8, half gives 0.9 and 0.8, none gives 0.9 and 0.2.
    const Rgba fill{std::min(2.2f - 2 * share, 0.9f), std::min(0.2f + 1.3f * share, 0.8f), 0.2f,
                    shown.opacity};
    rects.push_back(
        {.position = corner, .size = kBarSize, .background = dark, .border = 1, .border_colour = dark});
    rects.push_back({.position = corner, .size = {kBarSize[0] * share, kBarSize[1]}, .background = fill});
}

}  // namespace

std::vector<gui::Rect> draw(std::span<const Tag> tags, const scene::Camera& camera, gui::Pair screen) {
    std::vector<Shown> visible;
    for (const Tag& tag : tags) {
        const float distance = (tag.position - camera.eye).length();
        // Negated so that a NaN distance or transparency drops the tag, which also keeps NaN out
        // of the sort below.
        if (!(distance <= kFarthest && tag.transparency <= kFaintest)) continue;
        const auto anchor = camera.project(tag.position + kAboveHead, screen);
        if (!anchor || !gui::Edges::of({.size = screen}).contains(anchor->point)) continue;
        visible.push_back({&tag, anchor->point, distance, std::min(1 - tag.transparency, 1.0f)});
    }
    // Tags at equal distance keep their order in `tags`, since their addresses break the tie.
    std::ranges::sort(visible, {}, [](const Shown& shown) { return std::pair(-shown.distance, shown.tag); });

    std::vector<gui::Rect> rects;
    for (const Shown& shown : visible) {
        if (shown.distance <= shown.tag->name_distance) rects.push_back(name_of(shown));
        if (shown.distance <= shown.tag->health_distance && shown.tag->max_health > 0)
            add_health(shown, rects);
    }
    for (std::uint32_t order = 0; gui::Rect & rect : rects) rect.order = order++;
    return rects;
}

}  // namespace render::nametag

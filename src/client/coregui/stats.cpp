#include "client/coregui/stats.h"

#include <fmt/format.h>

#include "client/coregui/overlay.h"
#include "net/reliable.h"

namespace client::stats {
namespace {

using render::gui::Rect;
using Lines = std::vector<std::string>;

constexpr float kLeft = 50;
constexpr float kTop = 40;
constexpr float kWidth = 320;
constexpr float kMargin = 4;
constexpr float kRowHeight = 14;

struct Contents {
    std::string_view title;
    bool rendering = false;
    bool physics = false;
    bool network = false;
};

/// By `Panel`.
constexpr Contents kContents[] = {
    {.title = "Stats", .rendering = true, .physics = true, .network = true},
    {.title = "RenderStats", .rendering = true},
    {.title = "NetworkStats", .network = true},
    {.title = "PhysicsStats", .physics = true},
    {.title = "SummaryStats", .rendering = true, .physics = true, .network = true},
    {.title = "CustomStats"},
};

Lines summary_lines(const Figures& figures) {
    const auto rounded = [](float value) { return fmt::format("{:.{}f}", value, value < 100 ? 2 : 0); };
    const float rate = figures.frames_per_second;
    return {"FPS         : " + rounded(rate), "Frame ms    : " + rounded(rate > 0 ? 1000 / rate : 0),
            fmt::format("Players     : {}", figures.other_players + 1)};
}

std::string count_line(std::string_view label, std::uint64_t count) {
    return fmt::format("{:<16}: {}", label, count);
}

Lines rendering_lines(const Figures& figures) {
    return {"----- Rendering -----", count_line("Parts drawn", figures.parts),
            count_line("Meshes drawn", figures.meshes), count_line("Gui rects", figures.gui_rects)};
}

Lines physics_lines(const Figures& figures) {
    return {"----- Physics -----", count_line("Parts", figures.parts),
            count_line("Moving parts", figures.moving_parts)};
}

Lines network_lines() {
    using enum net::reliable::tally::Counter;
    return {"----- Network -----",
            count_line("Kept", count(Kept)),
            count_line("Resent", count(Resent)),
            count_line("Out of window", count(Refused)),
            count_line("Already had", count(AlreadyHad)),
            count_line("Runts", count(Runts))};
}

void draw_panel(const Lines& rows, float top, std::vector<Rect>& rects) {
    coregui::add_overlay(rects, {.position = {kLeft, top},
                                 .size = {kWidth, kRowHeight * static_cast<float>(rows.size())},
                                 .background = {0, 0, 0, 0.5f}});
    for (const std::string& row : rows) {
        coregui::add_overlay(rects, {.text = row,
                                     .position = {kLeft + kMargin, top},
                                     .size = {kWidth - 2 * kMargin, kRowHeight},
                                     .text_colour = {1, 1, 1, 1},
                                     .text_size = 12,
                                     .vertical = render::gui::Align::Centre,
                                     .kind = render::gui::Kind::Text});
        top += kRowHeight;
    }
}

}  // namespace

void Panels::toggle(Panel panel) {
    if (std::erase(open_, panel) == 0) open_.push_back(panel);
}

void draw(std::span<const Panel> panels, const Figures& figures, std::vector<Rect>& rects) {
    if (panels.empty()) return;
    // The link's thread counts on, and two panels should not disagree.
    const Lines network = network_lines();
    float top = kTop;
    for (const Panel panel : panels) {
        const Contents& contents = kContents[std::to_underlying(panel)];
        Lines rows{std::string(contents.title)};
        const auto add = [&](const Lines& group) { rows.insert(rows.end(), group.begin(), group.end()); };
        add(summary_lines(figures));
        if (contents.rendering) add(rendering_lines(figures));
        if (contents.physics) add(physics_lines(figures));
        if (contents.network) add(network);
        draw_panel(rows, top, rects);
        top += kRowHeight * static_cast<float>(rows.size() + 1);
    }
}

}  // namespace client::stats

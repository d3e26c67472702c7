#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "render/gui/rect.h"

/// The panels of figures that a player can open over the game.
namespace client::stats {

/// Each is titled by its name.
enum class Panel : std::uint8_t { Stats, RenderStats, NetworkStats, PhysicsStats, SummaryStats, CustomStats };

/// The panels that are open.
class Panels {
public:
    /// Closes the panel, or opens it below the others.
    void toggle(Panel panel);

    /// From the top down.
    std::span<const Panel> open() const { return open_; }

private:
    std::vector<Panel> open_;
};

/// What the panels show besides the network's tallies, which they read themselves.
struct Figures {
    float frames_per_second = 0;
    /// The scene's solids, mesh draws and GUI rectangles.
    std::size_t parts = 0;
    std::size_t meshes = 0;
    std::size_t gui_rects = 0;
    std::size_t moving_parts = 0;
    /// Without the local player.
    std::size_t other_players = 0;
};

/// Appends the panels' rectangles.
void draw(std::span<const Panel> panels, const Figures& figures, std::vector<render::gui::Rect>& rects);

}  // namespace client::stats

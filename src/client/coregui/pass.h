#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/coregui/core.h"
#include "client/coregui/cursor.h"
#include "client/coregui/resized.h"
#include "client/coregui/stats.h"
#include "render/gui/layout.h"
#include "render/renderer.h"

namespace client::coregui {

/// What the rest of the frame tells the pass.
struct PassInput {
    /// The window's pixels and its GUI scale.
    render::Target window;
    /// The one that the frame is drawn with.
    render::scene::Camera camera;
    /// It gets no name tag.
    std::optional<dod::Id> own_character;
    Cursor cursor;
    std::span<const stats::Panel> panels;
    stats::Figures figures;
    /// An error to show the player, through the core scripts. Hand each over once.
    std::optional<std::string> message;
};

/// What the pass leaves to the owner of the window and the renderer.
struct PassResult {
    /// If so, the system's cursor should be hidden.
    bool cursor_drawn = false;
    /// If so, the renderer's GUI needs rebuilding.
    bool atlas_grew = false;
};

/// Where the passes have spent their time.
struct PassTimes {
    std::chrono::nanoseconds lua{}, console{}, layout{}, resized{}, tags{}, atlas{};
};

/// The size of a window in GUI units.
render::gui::Pair gui_size(const render::Target& window);

/// A picture of `width` by `height` pixels of what the window shows: its GUI scale is the one at which the
/// window's GUI just fits, so that a picture of another shape has more GUI on one axis, not a squeezed one.
render::Target picture_of(const render::Target& window, std::uint32_t width, std::uint32_t height);

/// What a picture shows over the world.
enum class Subject : std::uint8_t {
    /// All that the window shows but the cursor, as a developer wants to see it.
    Window,
    /// The game as it is played: all of that but the screens under CoreGui, which are the client's own. The
    /// place's screens, billboards, name tags and open stats panels stay. Most of the client's screens step
    /// aside for a screenshot, but the hint that says how to take one is still read in the window.
    Game,
};

/// Replaces `rects` with what `Pass::run` draws over the world, but laid out for `picture`, seen through
/// `input.camera` at the picture's shape, and of that subject. The scripts do not run, and the cursor is left
/// out. Answers whether the atlas grew.
bool lay_out_picture(const Core& core, const PassInput& input, const render::Target& picture, Subject subject,
                     const render::content::Resolver& resolver, std::optional<render::images::Atlas>& atlas,
                     std::vector<render::gui::Rect>& rects);

/// The GUI half of a frame, for one `Core` all its life.
class Pass {
public:
    /// Reads from the environment whether a developer wants listings.
    Pass();

    /// Lets the scripts answer this frame's events, and replaces `rects` with all there is to draw over the
    /// world: billboards, screens, panels, name tags, and last the cursor. The atlas gets their images.
    PassResult run(const Core& core, const PassInput& input, const render::content::Resolver& resolver,
                   std::optional<render::images::Atlas>& atlas, std::vector<render::gui::Rect>& rects);

    /// The times since they were last taken.
    PassTimes take_times() { return std::exchange(times_, {}); }

private:
    bool lists_;
    std::uint64_t passes_ = 0;
    /// How many lines of script output LogService has heard of.
    std::uint64_t lines_said_ = 0;
    render::gui::ScreenCache screens_;
    KnownSizes sizes_;
    PassTimes times_;
};

}  // namespace client::coregui

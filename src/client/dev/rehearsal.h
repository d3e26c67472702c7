#pragma once

#include <optional>
#include <vector>

#include "base/files.h"
#include "client/startup/launch.h"
#include "render/content/resolver.h"
#include "render/images/atlas.h"
#include "script/core/runtime.h"
#include "world/math.h"

/// A short game of one player, "Tester", that nobody watches.
namespace client::rehearsal {

/// The size of the screen that the scripts see, in GUI units.
inline constexpr render::gui::Pair kScreen{1280, 720};

/// Where the game is played.
struct Setting {
    /// The place, which is left as the scripts leave it.
    script::runtime::SharedDom tree;
    base::Path content;
    const render::content::Resolver& resolver;
    /// The position of the place's SpawnLocation.
    std::optional<world::math::Vec3> spawn;
};

/// What is on the screen in the end.
struct Gui {
    std::vector<render::gui::Rect> rects;
    render::images::Atlas atlas;
};

/// Runs the core scripts and the place's for ten seconds, then plays "--say TEXT", "--press KEY" and
/// "--click X Y" to them, in that order. Reports as it goes, at length with "--ui-list". None when the core
/// scripts do not start.
std::optional<Gui> play(const Launch& launch, const Setting& setting);

}  // namespace client::rehearsal

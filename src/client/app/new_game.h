#pragma once

#include <optional>

#include "client/app/game.h"
#include "client/startup/launch.h"

namespace client {

/// A game on the place file, or on an empty tree with the demo scene, and with the site's flags. Prints its
/// progress; what cannot be loaded is left out.
Game new_game(const Launch& launch, const std::optional<base::Path>& place_file, bool with_core_gui,
              Game::Clock::time_point now);

}  // namespace client

#pragma once

#include <optional>

#include "base/files.h"
#include "client/coregui/problem.h"
#include "script/vm/vm.h"

namespace client::coregui {

/// The PlayerScripts of the local player, or of the first Player while there is no local one.
std::optional<dod::Id> player_scripts_of(const script::runtime::Runtime& runtime);

/// Gives that folder the content's control and camera scripts, unless it has them, and queues them.
Problems start_player_scripts(const script::vm::Vm& vm, const base::Path& content);

/// Queues the scripts in the character that have not been taken yet. Cheap enough for every frame.
Problems start_character_scripts(const script::vm::Vm& vm, dod::Id character);

}  // namespace client::coregui

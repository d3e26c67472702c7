#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/files.h"
#include "script/core/runtime.h"

namespace client::coregui {

/// Loads characters for callers that ask again every frame until they get one.
class CharacterLoader {
public:
    /// `models` is the folder of the stock characters, as `script::character::fonts_root` finds it.
    explicit CharacterLoader(std::optional<base::Path> models) : models_(std::move(models)) {}

    /// Gives the player a new character, of the rig that the place wants. Each distinct refusal is reported
    /// once, and a stock model that was no good is not read again.
    std::optional<dod::Id> load(script::runtime::Runtime& runtime, dod::Id player);

private:
    std::optional<base::Path> models_;
    std::set<std::string> reported_;
    /// For the classic rig and for R15.
    std::array<bool, 2> stock_is_broken_{};
};

/// Has the next script step tell scripts of the player's new character.
void announce_character(script::runtime::Runtime& runtime, dod::Id player, dod::Id character);

/// Stands the local character at `position`, turned by `yaw` degrees. A player without one first gets one,
/// which is dressed, announced and followed by the camera.
std::optional<dod::Id> place_character(script::runtime::Runtime& runtime, CharacterLoader& loader,
                                       dod::types::Vector3 position, float yaw);

/// Takes the local player's character out of the place. Scripts that hold it can still read it.
void clear_character(script::runtime::Runtime& runtime);

}  // namespace client::coregui

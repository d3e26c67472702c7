#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/result.h"
#include "dod/dom.h"

namespace script::runtime {
class Runtime;
}

/// Makes a player's character. Nothing here fires an event: that is up to the caller.
namespace script::character {

/// Why a character was not loaded.
struct Refused {
    enum class Kind { NoContent, Unreadable, NotAModel, NoHumanoid, NotAPlayer, NoWorkspace };

    Kind kind;
    /// The bare name of the chosen rig's model file, for the kinds that blame it.
    std::string_view file = {};

    /// The whole message.
    std::string text() const;

    bool operator==(const Refused&) const = default;
};

/// What kind of character to make.
struct Wanted {
    /// Whether it gets the stock script that regenerates health.
    bool health_script = true;
    bool r15 = false;
};

/// Which stock scripts the place replaces with its own.
struct Overrides {
    bool sound = false;
    bool health = false;
    bool animate = false;
};

/// The folder of the stock models and scripts, sought around `base` and then in the working directory.
std::optional<base::Path> fonts_root(const base::Path& base);

/// Whether the place's StarterPlayer asks for the R15 rig.
bool wants_r15(const dod::dom::Dom& dom);

/// Spawns the place's StarterCharacter, or else the stock model from `folder`, with its scripts and joints,
/// as the player's Character. The old one is detached, and the stock scripts count as the client's own code.
/// A refused load changes nothing.
base::Result<dod::Id, Refused> load(runtime::Runtime& runtime, const std::optional<base::Path>& folder,
                                    dod::Id player, Wanted wanted);

/// The model that the place wants its characters to be copies of.
std::optional<dod::Id> starter_character(const dod::dom::Dom& dom);

/// The children of StarterCharacterScripts.
std::vector<dod::Id> starter_scripts(const dod::dom::Dom& dom);

/// What the names of those children replace.
Overrides overrides(const dod::dom::Dom& dom);

/// The files of the stock scripts that a character gets.
std::vector<std::string_view> extras(const dod::dom::Dom& dom, Wanted wanted);

/// The first Workspace; made under the DataModel if there is none, and none without a DataModel.
std::optional<dod::Id> workspace_of(dod::dom::Dom& dom);

}  // namespace script::character

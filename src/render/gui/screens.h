#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "dod/dom.h"

namespace render::gui {

/// Whether the class is the root of a screen GUI: ScreenGui, GuiMain, PlayerGui or CoreGui.
bool is_screen_gui(dod::Name class_name);

/// The enabled roots that the player sees, in drawing order: by DisplayOrder, the core GUI above its equals,
/// then oldest first.
std::vector<dod::Id> screens(const dod::dom::Dom& dom);

/// Tells where in the tree GUIs hang. It remembers each ancestor, so that deep trees cost linear time.
class Whereabouts {
public:
    enum class Place : std::uint8_t {
        Hidden,  ///< A template under StarterGui or StarterPack, or taken out of the DataModel.
        Game,
        Core,
    };

    /// The tree must not be written while this lives.
    explicit Whereabouts(const dod::dom::Dom& dom) : dom_(dom) {}

    Place of(dod::Id id);

private:
    Place of_root(dod::Id id) const;

    const dod::dom::Dom& dom_;
    std::unordered_map<dod::Id, Place> known_;
};

}  // namespace render::gui

#pragma once

#include <optional>
#include <vector>

#include "dod/dom.h"
#include "render/gui/nametag.h"

namespace client::coregui {

/// A tag for each character in the place that has a head and shows its name, other than the player's own.
std::vector<render::nametag::Tag> name_tags(const dod::dom::Dom& dom, std::optional<dod::Id> own_character);

}  // namespace client::coregui

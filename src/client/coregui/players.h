#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dod/dom.h"
#include "script/binding/context.h"

namespace client::coregui {

/// Where the site describes a user's avatar.
std::string avatar_address(std::int64_t user_id);

/// The Players service's LocalPlayer; made, with its settings and folders, if there is none.
dod::Id local_player(dod::dom::Dom& dom, std::string_view name, std::int64_t user_id);

/// Gives the local player its name and user id. Scripts hear of the player when it is first named.
dod::Id join_player(script::Context context, std::string_view name, std::int64_t user_id);

/// The stored UserId, of any integer kind.
std::optional<std::int64_t> user_id_of(const dod::dom::Instance& player);

/// The first Player in the Players service that has the user id.
std::optional<dod::Id> player_by_id(const dod::dom::Dom& dom, std::int64_t user_id);

}  // namespace client::coregui

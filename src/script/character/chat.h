#pragma once

#include <string_view>

#include "script/binding/context.h"

namespace script::character {

/// Fires Chatted on the player of that name and PlayerChatted on Players. False when there is no such player.
bool someone_said(Context context, std::string_view speaker, std::string_view message);

}  // namespace script::character

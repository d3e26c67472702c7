#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/files.h"
#include "script/character/keyframes.h"

/// From the text of an animation id to its keyframes.
namespace script::animation {

/// The asset number that follows the last "=" or "/", or that is the whole text.
std::optional<std::uint64_t> id_in(std::string_view animation_id);

/// The file of that animation in the folder, if it is there.
std::optional<base::Path> cached_path(const base::Path& folder, std::string_view animation_id);

/// Null for a missing, unreadable or empty animation. Each thread looks for a file once, however its id is
/// spelled, and keeps the outcome.
std::shared_ptr<const keyframes::Sequence> sequence_for(const base::Path& folder,
                                                        std::string_view animation_id);

}  // namespace script::animation

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/coregui/core.h"

/// What the runs without a window do in the stead of a frame loop and a server.
namespace client::unattended {

/// Writes the reason to standard error, and answers the exit code of a run that failed.
int give_up(std::string_view why);

/// Tells scripts that all of the place has arrived.
void finish_loading(const Core& core);

/// That many frames of the scripts, a sixtieth of a second each.
void run_frames(const Core& core, std::uint64_t frames);

/// One frame of the scripts, then `seconds` of the humanoid's animations. Answers how many of the model's
/// joints they posed.
std::size_t animate(const Core& core, dod::Id model, dod::Id humanoid, float seconds);

}  // namespace client::unattended

#pragma once

namespace platform::sdl {

/// Sends what SDL itself logs through `base::print_error`, as every line of the client goes. Call it before
/// any part of SDL starts; calling it again does nothing.
void route_log();

}  // namespace platform::sdl

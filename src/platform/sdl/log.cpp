/*
 * Gives SDL's log messages the prefix "sdl: " and passes them on as errors.
 */
#include "platform/sdl/log.h"

#include <string>

#include <SDL.h>

#include "base/print.h"

namespace platform::sdl {
namespace {

void print_message(void* /*data*/, int /*category*/, SDL_LogPriority /*priority*/, const char* message) {
    base::print_error(std::string("sdl: ") + message);
}

}  // namespace

void route_log() {
    // A static's initialiser runs once, even when threads race to it.
    static const bool routed = (SDL_LogSetOutputFunction(print_message, nullptr), true);
    (void)routed;
}

}  // namespace platform::sdl

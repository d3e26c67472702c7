/*
 * Checks that a message logged through SDL reaches stderr as one prefixed line, with its control
 * characters turned into blanks.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/sdl/log.h"
#include "support/streams.h"

namespace platform::sdl {
namespace {

TEST(SdlLog, ReachesTheTerminalAsTheClientsOwnLinesDo) {
    route_log();
    const std::string shown =
        support::captured(stderr, [] { SDL_Log("mapping %s", "\x1b[2Jpad\nwo chunk: forged"); });
    EXPECT_EQ(shown, "sdl: mapping  [2Jpad wo chunk: forged\n");
}

}  // namespace
}  // namespace platform::sdl

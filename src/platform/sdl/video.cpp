#include "platform/sdl/video.h"

#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "platform/sdl/log.h"

namespace platform::sdl {
namespace {

constexpr std::pair<const char*, const char*> kHints[] = {
    // The event loop catches the signals itself, whichever part of SDL was started first.
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    // A finger is a touch and a mouse is a mouse: neither is reported twice.
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},
    // The renderer is linked to the OpenGL ES library, so the context must come from EGL too.
    {SDL_HINT_OPENGL_ES_DRIVER, "1"},
    {SDL_HINT_VIDEO_X11_FORCE_EGL, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
};

/// Without a display SDL falls back on a driver whose windows nobody can see or close.
bool fell_back_on_no_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (chosen == nullptr || *chosen == '\0');
}

}  // namespace

base::Result<std::shared_ptr<Video>> Video::start() {
    route_log();
    for (const auto& [name, value] : kHints) SDL_SetHint(name, value);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return base::fail(std::string(SDL_GetError()));
    std::shared_ptr<Video> video(new Video);
    if (fell_back_on_no_display()) return base::fail(std::string("there is no display"));
    SDL_StopTextInput();
    return video;
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform::sdl

/*
 * Implements the window and its OpenGL ES context on top of SDL. Opening sets the context
 * attributes, creates the SDL window and wraps it in a shared pointer; a context made later holds
 * that pointer, and the window holds the video, so SDL's objects end in the order context, window,
 * video. The pointer's state lies in the wanted grab and visibility, and a change to either one
 * goes through `hold_cursor`, which works out SDL's two mouse modes afresh from both.
 */
#include "platform/sdl/system_window.h"

#include <utility>

#include <SDL.h>

#include "base/saturate.h"

namespace platform::sdl {
namespace {

constexpr int kFirstWidth = 1280;
constexpr int kFirstHeight = 720;

// The renderer brings its own depth buffer.
constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},
};

class WindowContext final : public GraphicsContext {
public:
    WindowContext(std::shared_ptr<const Window> owner, SDL_Window* window, SDL_GLContext context)
        : owner_(std::move(owner)), window_(window), context_(context) {}
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;
    // The body runs before `owner_` is released, so the context is gone before its window can be
    // destroyed.
    ~WindowContext() override { SDL_GL_DeleteContext(context_); }

    bool make_current() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }

private:
    std::shared_ptr<const Window> owner_;
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace

base::Result<std::shared_ptr<SystemWindow>> SystemWindow::open(std::shared_ptr<Video> video,
                                                               const std::string& title,
                                                               const std::optional<Icon>& icon) {
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // first.
    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
    SDL_Window* handle =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kFirstWidth,
                         kFirstHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (handle == nullptr) return base::fail(std::string(SDL_GetError()));
    // `open_context` calls `shared_from_this`, which needs the window to be owned by a shared
    // pointer.
    auto window = std::make_shared<SystemWindow>(std::move(video), handle);
    if (icon) window->set_icon(*icon);
    return window;
}

SystemWindow::~SystemWindow() {
    SDL_DestroyWindow(handle_);
}

base::Result<std::shared_ptr<GraphicsContext>> SystemWindow::open_context() {
    // SDL also makes the new context current on this thread, and the swap interval below applies
    // to the current context.
    SDL_GLContext context = SDL_GL_CreateContext(handle_);
    if (context == nullptr) return base::fail(std::string(SDL_GetError()));
    // A driver that cannot wait for the display refuses, and the loop paces the frames instead.
    SDL_GL_SetSwapInterval(1);
    return std::make_shared<WindowContext>(shared_from_this(), handle_, context);
}

void SystemWindow::present() {
    SDL_GL_SwapWindow(handle_);
}

PixelSize SystemWindow::inner_size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle_, &width, &height);
    return {base::saturate<std::uint32_t>(width), base::saturate<std::uint32_t>(height)};
}

float SystemWindow::scale_factor() const {
    int units = 0;
    SDL_GetWindowSize(handle_, &units, nullptr);
    const std::uint32_t pixels = inner_size().width;
    // A drawable 2560 pixels wide in a window of 1280 units gives 2. A width of 0 on either side
    // gives 1, which avoids a division by zero.
    return units > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(units) : 1;
}

void SystemWindow::set_title(const std::string& title) {
    SDL_SetWindowTitle(handle_, title.c_str());
}

void SystemWindow::set_fullscreen(bool on) {
    SDL_SetWindowFullscreen(handle_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SystemWindow::set_cursor_grab(CursorGrab grab) {
    if (grab == grab_) return true;
    if (grab == CursorGrab::Locked) {
        // The place is noted before relative mode starts, for the warp on release. A repeated lock
        // has returned above, so it cannot overwrite the place.
        SDL_GetMouseState(&locked_x_, &locked_y_);
        // Tried before `grab_` changes, so a refusal leaves the old grab in force.
        if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0) return false;
    }
    const bool was_locked = std::exchange(grab_, grab) == CursorGrab::Locked;
    hold_cursor();
    // SDL goes on moving its own idea of the pointer while it is locked.
    if (was_locked) SDL_WarpMouseInWindow(handle_, locked_x_, locked_y_);
    return true;
}

void SystemWindow::set_cursor_visible(bool visible) {
    cursor_visible_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    hold_cursor();
}

void SystemWindow::set_text_input(bool on) {
    if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool SystemWindow::has_screen_keyboard() const {
    return SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

std::optional<int> SystemWindow::refresh_rate() const {
    if ((SDL_GetWindowFlags(handle_) & SDL_WINDOW_MINIMIZED) != 0) return std::nullopt;
    SDL_DisplayMode mode{};
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle_), &mode) == 0;
    // SDL reports a rate of 0 when it is unspecified.
    return known && mode.refresh_rate > 0 ? std::optional(mode.refresh_rate) : std::nullopt;
}

void SystemWindow::set_icon(const Icon& icon) {
    const auto [width, height] = icon.size;
    // A 32 by 32 icon needs 4 * 32 * 32 = 4096 bytes; with any other count the window keeps the
    // icon it has. Starting from `std::size_t` keeps the product out of 32-bit arithmetic.
    if (icon.rgba.size() != std::size_t{4} * width * height) return;
    // SDL only reads the pixels, and keeps a copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon.rgba.data()), static_cast<int>(width), static_cast<int>(height),
        /*depth=*/32, static_cast<int>(4 * width), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handle_, surface);
    // Frees the surface alone; the pixels were lent by `icon`.
    SDL_FreeSurface(surface);
}

// Locked gives relative mode and a grab; Confined grabs too, but is relative only while the
// pointer is hidden; None gives neither, even when the pointer is hidden.
void SystemWindow::hold_cursor() {
    // Only in relative mode, which hides the pointer, does motion go on past the window's edge.
    const bool relative = grab_ == CursorGrab::Locked || (grab_ == CursorGrab::Confined && !cursor_visible_);
    SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowMouseGrab(handle_, grab_ == CursorGrab::None ? SDL_FALSE : SDL_TRUE);
}

}  // namespace platform::sdl

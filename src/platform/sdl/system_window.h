#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/video.h"
#include "platform/window.h"

struct SDL_Window;

namespace platform::sdl {

/// The window that the display shows.
class SystemWindow final : public Window, public std::enable_shared_from_this<SystemWindow> {
public:
    /// Opens and shows a window, or says why it cannot.
    static base::Result<std::shared_ptr<SystemWindow>> open(std::shared_ptr<Video> video,
                                                            const std::string& title,
                                                            const std::optional<Icon>& icon);

    /// Takes over an open window.
    SystemWindow(std::shared_ptr<Video> video, SDL_Window* handle)
        : video_(std::move(video)), handle_(handle) {}
    SystemWindow(const SystemWindow&) = delete;
    SystemWindow& operator=(const SystemWindow&) = delete;
    ~SystemWindow() override;

    base::Result<std::shared_ptr<GraphicsContext>> open_context() override;
    void present() override;
    PixelSize inner_size() const override;
    float scale_factor() const override;
    void set_title(const std::string& title) override;
    void set_fullscreen(bool on) override;
    bool set_cursor_grab(CursorGrab grab) override;
    void set_cursor_visible(bool visible) override;
    void set_text_input(bool on) override;
    bool has_screen_keyboard() const override;

    /// How the pointer is held.
    CursorGrab cursor_grab() const { return grab_; }

    /// The pictures that its display shows in a second; none when unknown or the window is minimised.
    std::optional<int> refresh_rate() const;

private:
    void set_icon(const Icon& icon);
    void hold_cursor();

    std::shared_ptr<Video> video_;
    SDL_Window* handle_;
    CursorGrab grab_ = CursorGrab::None;
    bool cursor_visible_ = true;
    int locked_x_ = 0;
    int locked_y_ = 0;
};

}  // namespace platform::sdl

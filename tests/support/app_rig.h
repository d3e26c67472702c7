#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/app.h"
#include "net/packet.h"
#include "support/folders.h"

namespace support {

/// A window that draws into memory, and remembers what it was told.
struct FakeWindow final : platform::Window {
    base::Result<std::shared_ptr<platform::GraphicsContext>> open_context() override;
    void present() override {}
    platform::PixelSize inner_size() const override { return size; }
    float scale_factor() const override { return 1; }
    void set_title(const std::string& text) override { title = text; }
    void set_fullscreen(bool on) override { fullscreen = on; }
    bool set_cursor_grab(platform::CursorGrab wanted) override { return grab = wanted, true; }
    void set_cursor_visible(bool visible) override { cursor_visible = visible; }
    void set_text_input(bool on) override { text_input = on; }
    bool has_screen_keyboard() const override { return screen_keyboard; }

    platform::PixelSize size{1280, 720};
    std::string title;
    platform::CursorGrab grab = platform::CursorGrab::None;
    bool has_adapter = true;
    bool fullscreen = false;
    bool cursor_visible = true;
    bool text_input = false;
    bool screen_keyboard = false;
};

/// Makes a fresh folder the process's home and temporary folder, and its audio silent, while it lives.
class OwnHome : public TempFolder {
public:
    OwnHome();
    ~OwnHome();

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> before_;
};

/// The real App on the real content, about to join as user 1, with a clock that moves only when told to. It
/// stands in for the event loop and for the server.
class AppRig final : public platform::ActiveLoop {
public:
    static constexpr std::uint32_t kUserId = 1;

    /// With a place file, the App opens that instead.
    explicit AppRig(const std::optional<base::Path>& place_file = std::nullopt);

    /// Gives the App its window, which it needs for the pointer and the GUI.
    void open_window() { app->resumed(*this); }

    /// Converts a packet as the link does, and applies the messages.
    void receive(net::packet::ServerPacket packet);

    /// Lets the player in at (0, 3, 0), on a wide floor with id 1 whose top is at height 0, among `parts`.
    void join(std::vector<net::packet::Part> parts = {});

    /// Runs that many frames of a sixtieth of a second, without drawing.
    void run_frames(int frames = 1);

    /// Hands the App an event of the window.
    void send(const platform::event::Any& event) { app->event(*this, event); }

    /// Presses or releases a key.
    void key(platform::KeyCode code, bool pressed, std::string text = {});

    /// Runs source as the client's own code, and answers its first result as text, or "error: " and why.
    std::string eval(std::string_view source) const;

    client::Game& game() const { return app->game(); }
    const world::humanoid::Humanoid& humanoid() const { return game().character.humanoid(); }

    base::Result<std::shared_ptr<platform::Window>> open_window(
        const std::string&, const std::optional<platform::Icon>&) override {
        return window;
    }
    void exit(int code) override { exit_code = exit_code.value_or(code); }

    const OwnHome home;
    const std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
    client::App::Clock::time_point now{};
    std::optional<int> exit_code;
    std::unique_ptr<client::App> app;
};

/// A box of the server's.
net::packet::Part box(std::uint32_t id, net::packet::Vec3 position, net::packet::Vec3 size);

}  // namespace support

#include "platform/event_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/sdl/events.h"
#include "platform/sdl/system_window.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUsualRefreshRate = 60;

/// A round may end this much early, so that sleeping never makes a swap miss the display's next picture.
constexpr std::chrono::microseconds kSwapSlack(500);

std::atomic<bool> close_signalled = false;

/// Turns a signal into a close request for as long as it lives.
class CloseSignal {
public:
    explicit CloseSignal(int number) : number_(number) {
        struct sigaction action = {};
        action.sa_handler = [](int) { close_signalled = true; };
        action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
        sigaction(number_, &action, &before_);
    }
    CloseSignal(const CloseSignal&) = delete;
    CloseSignal& operator=(const CloseSignal&) = delete;
    ~CloseSignal() { sigaction(number_, &before_, nullptr); }

private:
    int number_;
    struct sigaction before_ = {};
};

class SystemLoop final : public EventLoop {
public:
    explicit SystemLoop(std::shared_ptr<sdl::Video> video) : video_(std::move(video)) {}

    base::Result<std::shared_ptr<Window>> open_window(const std::string& title,
                                                      const std::optional<Icon>& icon) override {
        auto window = TRY(sdl::SystemWindow::open(video_, title, icon));
        window_ = window;
        state_ = {window->inner_size(), window->scale_factor()};
        return window;
    }

    void exit(int code) override {
        if (!exit_code_) exit_code_ = code;
    }

    int run(EventHandler& handler) override {
        handler.resumed(*this);
        while (!exit_code_) {
            const Clock::time_point start = Clock::now();
            for (const event::Any& event : pending_events()) {
                if (!exit_code_) handler.event(*this, event);
            }
            if (!exit_code_) handler.redraw(*this);
            if (!exit_code_) std::this_thread::sleep_until(start + shortest_round());
        }
        return *exit_code_;
    }

private:
    std::vector<event::Any> pending_events() {
        std::vector<event::Any> events;
        // One pump a round: a key and its text are queued together, and a flood of input cannot hold the
        // frame.
        SDL_PumpEvents();
        if (const auto window = window_.lock()) follow(*window, events);
        SDL_Event native;
        while (SDL_PeepEvents(&native, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
            sdl::translate(native, state_, events);
        }
        if (close_signalled.exchange(false)) events.emplace_back(event::CloseRequested{});
        return events;
    }

    /// SDL has no event for a change of scale, so both scale and size are compared with what was last told.
    void follow(const sdl::SystemWindow& window, std::vector<event::Any>& events) {
        const sdl::WindowState now{window.inner_size(), window.scale_factor(),
                                   window.cursor_grab() == CursorGrab::Locked};
        if (now.scale_factor != state_.scale_factor)
            events.emplace_back(event::ScaleFactorChanged{now.scale_factor});
        if (now.size != state_.size) events.emplace_back(event::Resized{now.size.width, now.size.height});
        state_ = now;
    }

    Clock::duration shortest_round() const {
        const auto window = window_.lock();
        const std::optional<int> rate = window ? window->refresh_rate() : std::nullopt;
        return Clock::duration(std::chrono::seconds(1)) / rate.value_or(kUsualRefreshRate) - kSwapSlack;
    }

    std::shared_ptr<sdl::Video> video_;
    CloseSignal interrupt_{SIGINT};
    CloseSignal terminate_{SIGTERM};
    std::weak_ptr<sdl::SystemWindow> window_;
    sdl::WindowState state_;
    std::optional<int> exit_code_;
};

}  // namespace

base::Result<std::unique_ptr<EventLoop>> EventLoop::make() {
    return std::make_unique<SystemLoop>(TRY(sdl::Video::start()));
}

}  // namespace platform

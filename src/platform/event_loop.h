#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "platform/window.h"
#include "platform/window_event.h"

namespace platform {

/// What a handler may ask of the loop that calls it.
class ActiveLoop {
public:
    virtual ~ActiveLoop() = default;

    /// Opens the program's one window, resizable and 1280 by 720 GUI units large, or says why it cannot.
    virtual base::Result<std::shared_ptr<Window>> open_window(const std::string& title,
                                                              const std::optional<Icon>& icon) = 0;

    /// Ends the loop once the handler returns, with the process's exit code. The first call counts.
    virtual void exit(int code) = 0;
};

/// The program, as the loop sees it.
class EventHandler {
public:
    virtual ~EventHandler() = default;

    /// Called once, before anything else: the time to open the window.
    virtual void resumed(ActiveLoop& loop) = 0;

    /// Called for each event, in the order in which they happened.
    virtual void event(ActiveLoop& loop, const event::Any& event) = 0;

    /// Called after the pending events of each round, to run and present one frame.
    virtual void redraw(ActiveLoop& loop) = 0;
};

/// The connection to the display. While it lives, SIGINT and SIGTERM are a close request; a second one of the
/// same kind ends the process. One at a time, on the main thread.
class EventLoop : public ActiveLoop {
public:
    /// Connects to the display, or says why it cannot.
    static base::Result<std::unique_ptr<EventLoop>> make();

    /// Calls the handler until it asks to exit, and answers its code. Rounds follow each other no faster than
    /// the display shows them.
    virtual int run(EventHandler& handler) = 0;
};

}  // namespace platform

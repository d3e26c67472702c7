#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/result.h"
#include "platform/graphics_context.h"

namespace platform {

/// A width and a height in physical pixels.
struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A window's picture in the task bar: four bytes a pixel (red, green, blue, alpha), rows from the top.
struct Icon {
    base::Bytes rgba;
    PixelSize size;
};

/// How a window holds the pointer.
enum class CursorGrab : std::uint8_t {
    None,
    /// It moves, but cannot leave the window.
    Confined,
    /// It stays where it is, and only raw motion is reported.
    Locked,
};

/// A window to draw in. Main thread only.
class Window {
public:
    virtual ~Window() = default;

    /// Makes the context whose framebuffer 0 is this window, or says why there is none. The context keeps the
    /// window open for as long as it lives.
    virtual base::Result<std::shared_ptr<GraphicsContext>> open_context() = 0;

    /// Shows what was drawn, waiting for the display where the driver can.
    virtual void present() = 0;

    /// The size of the area that is drawn.
    virtual PixelSize inner_size() const = 0;

    /// The physical pixels to a GUI unit.
    virtual float scale_factor() const = 0;

    /// Sets the text of the title bar, as UTF-8.
    virtual void set_title(const std::string& title) = 0;

    /// Covers the window's monitor without a border, or goes back to a plain window.
    virtual void set_fullscreen(bool on) = 0;

    /// False, and the grab stays as it was, when the system refuses.
    virtual bool set_cursor_grab(CursorGrab grab) = 0;

    /// Shows or hides the system's own pointer over the window.
    virtual void set_cursor_visible(bool visible) = 0;

    /// Whether key presses carry text, and input methods and screen keyboards appear. Off at first; cheap to
    /// repeat.
    virtual void set_text_input(bool on) = 0;

    /// Whether text input brings up a keyboard on the screen, which then covers part of the picture.
    virtual bool has_screen_keyboard() const = 0;
};

}  // namespace platform

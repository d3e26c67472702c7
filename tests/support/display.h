#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <sys/types.h>

#include "support/folders.h"

namespace support {

/// A rectangle of the screen, in pixels.
struct Area {
    int x, y, width, height;
};

/// An X server of its own that draws into memory. While it lives, `DISPLAY` names it, for this process and
/// for those that it starts.
class VirtualDisplay {
public:
    /// Returns once the server takes clients; fatal when it does not start.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Acts as the user through xdotool, as in `xdotool("key a mousemove 10 20")`. False when that fails.
    bool xdotool(const std::string& commands) const;

    /// How many pixels of the area have just that red, green and blue now.
    int pixels_of(std::array<std::uint8_t, 3> colour, Area area) const;

private:
    /// The server keeps its screen in a file here.
    TempFolder folder_;
    pid_t server_;
};

}  // namespace support

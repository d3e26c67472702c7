#pragma once

#include <string>

#include <sys/types.h>

namespace support {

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

private:
    pid_t server_;
};

}  // namespace support

#include "support/display.h"

#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/fatal.h"
#include "base/files.h"

namespace support {

VirtualDisplay::VirtualDisplay() {
    // The server picks a free number, and writes it to the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0) base::fatal("no pipe for Xvfb");
    const std::string write_end = std::to_string(ends[1]);
    server_ = fork();
    if (server_ < 0) base::fatal("no process for Xvfb");
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", write_end.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
               "tcp", "-noreset", "-fbdir", folder_.path().c_str(), nullptr);
        _exit(127);
    }
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name == ":") base::fatal("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), /*replace=*/1);
    setenv("SDL_VIDEODRIVER", "x11", /*replace=*/1);
    // Otherwise the D-Bus library tries to launch a bus for this display, and leaks when it cannot.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", /*replace=*/1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

bool VirtualDisplay::xdotool(const std::string& commands) const {
    return std::system(("timeout 30 xdotool " + commands + " >/dev/null").c_str()) == 0;
}

int VirtualDisplay::pixels_of(std::array<std::uint8_t, 3> colour, Area area) const {
    // An X window dump: a header of big-endian words, a palette, and rows of blue, green, red and a spare
    // byte.
    constexpr std::size_t kHeaderSize = 0, kRowSize = 12, kPaletteEntries = 19, kEntrySize = 12;
    const base::Bytes dump = base::read_file(folder_ / "Xvfb_screen0").value();
    const auto word = [&](std::size_t index) {
        std::size_t value = 0;
        for (std::size_t byte = 0; byte < 4; ++byte) value = value << 8 | dump.at(4 * index + byte);
        return value;
    };
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::size_t row = word(kHeaderSize) + word(kPaletteEntries) * kEntrySize + y * word(kRowSize);
        for (int x = area.x; x < area.x + area.width; ++x) {
            const std::uint8_t* pixel = &dump.at(row + 4 * x);
            count += pixel[2] == colour[0] && pixel[1] == colour[1] && pixel[0] == colour[2];
        }
    }
    return count;
}

}  // namespace support

#include "support/display.h"

#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/fatal.h"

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
               "tcp", "-noreset", nullptr);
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

}  // namespace support

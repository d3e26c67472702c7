#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace flags::platform {

/// The kinds of program that a web service tells apart.
enum class Platform : std::uint8_t { WindowsPlayer, WindowsStudio, LinuxServer, AndroidApp, IosApp };

/// Which user agent to build.
enum class AgentStyle : std::uint8_t { Engine, WinInet, WebView };

/// The platform's name, with "64" after it when it is no phone and the word-size kind `arch` is 1.
std::string binary_type(Platform platform, std::uint8_t arch);

/// How the program describes itself to a web service.
struct Identity {
    std::string channel = "live";
    std::uint32_t build = 20000;
    /// The word-size kind: 0, 1 (64 bits) or 2.
    std::uint8_t arch = 1;
    Platform platform = Platform::WindowsPlayer;

    /// The binary type of this platform and word size.
    std::string binary_type() const { return platform::binary_type(platform, arch); }

    /// The user agent of a style.
    std::string user_agent(AgentStyle style) const;

    /// The request headers of a style, as names and values in sending order.
    std::vector<std::pair<std::string, std::string>> headers(AgentStyle style) const;
};

}  // namespace flags::platform

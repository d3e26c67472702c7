#include "flags/platform.h"

#include <string_view>

#include <fmt/format.h>

namespace flags::platform {
namespace {

bool is_phone(Platform platform) {
    return platform == Platform::AndroidApp || platform == Platform::IosApp;
}

std::string_view browser_of(Platform platform) {
    switch (platform) {
        case Platform::AndroidApp:
            return "Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) "
                   "Chrome/120.0.0.0 Mobile Safari/537.36 ";
        case Platform::IosApp:
            return "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 "
                   "(KHTML, like Gecko) Mobile/15E148 ";
        default: return "";
    }
}

}  // namespace

std::string binary_type(Platform platform, std::uint8_t arch) {
    constexpr const char* kNames[] = {"WindowsPlayer", "WindowsStudio", "LinuxServer", "AndroidApp",
                                      "iOSApp"};
    const std::string name = kNames[std::to_underlying(platform)];
    return arch == 1 && !is_phone(platform) ? name + "64" : name;
}

std::string Identity::user_agent(AgentStyle style) const {
    switch (style) {
        case AgentStyle::Engine: return fmt::format("Tarnel/{} {}", binary_type(), build);
        case AgentStyle::WinInet: return "Tarnel/WinInet";
        case AgentStyle::WebView: return fmt::format("{}TarnelApp/{}", browser_of(platform), build);
    }
    std::unreachable();
}

std::vector<std::pair<std::string, std::string>> Identity::headers(AgentStyle style) const {
    std::vector<std::pair<std::string, std::string>> headers = {
        {"User-Agent", user_agent(style)},
        {"Tarnel-Binary-Type", binary_type()},
        {"Tarnel-Build", std::to_string(build)},
        {"Tarnel-Channel", channel},
    };
    if (style == AgentStyle::WebView && is_phone(platform)) headers.emplace_back("Tarnel-Surface", "webui");
    return headers;
}

}  // namespace flags::platform

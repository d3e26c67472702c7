/*
 * Composes the folder paths of an install and the names of its log files, without touching the
 * disk.
 */
#include "mobile/paths.h"

namespace mobile::paths {

std::filesystem::path Roots::content() const {
    return app / "content";
}

std::filesystem::path Roots::platform_content() const {
    switch (platform) {
        case PlatformKind::Android: return app / "android";
        case PlatformKind::Ios: return app / "ios";
        default: return app / "PlatformContent/pc";
    }
}

std::filesystem::path Roots::logs() const {
    return data / "Log";
}

std::filesystem::path Roots::user_directory() const {
    return platform == PlatformKind::Ios ? data / "Documents" : app;
}

std::string log_file_name(std::string_view label, std::int32_t number) {
    constexpr std::size_t kLongestLabel = 64;
    std::string safe(label);
    std::erase_if(safe, [](char c) {
        // Slashes and dots go, so a label cannot add a folder or an extension: "a/b.c" becomes
        // "abc".
        return !(c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    });
    // Tested after the filter, so that "../" also becomes "nolog".
    if (safe.empty()) safe = "nolog";
    return "log_" + safe.substr(0, kLongestLabel) + "_" + std::to_string(number) + ".txt";
}

}  // namespace mobile::paths

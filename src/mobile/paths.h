#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "mobile/platform_kind.h"

namespace mobile::paths {

/// The folders of an install: `app` came with the program, `data` is the one it may write to.
struct Roots {
    std::filesystem::path app;
    std::filesystem::path data;
    PlatformKind platform = PlatformKind::Desktop0;

    /// The content that every platform shares.
    std::filesystem::path content() const;

    /// The content made for this platform.
    std::filesystem::path platform_content() const;

    /// Where log files go.
    std::filesystem::path logs() const;

    /// Where the user's own files go.
    std::filesystem::path user_directory() const;
};

/// "log_LABEL_NUMBER.txt", with the label's first 64 ASCII letters, digits and hyphens; "nolog" without any.
std::string log_file_name(std::string_view label, std::int32_t number);

}  // namespace mobile::paths

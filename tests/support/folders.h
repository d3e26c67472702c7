#pragma once

#include <filesystem>

namespace support {

/// The root of the checkout.
std::filesystem::path source_folder();

/// Where the build leaves the program and its content folders.
std::filesystem::path bin_folder();

/// A fresh, empty folder that goes away with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& inner) const { return path_ / inner; }

private:
    std::filesystem::path path_;
};

}  // namespace support

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/bytes.h"
#include "base/result.h"

namespace render::content {

/// Where an asset that is not on disk can be downloaded.
struct WebAddress {
    std::string url;
    std::uint64_t asset_id = 0;

    bool operator==(const WebAddress&) const = default;
};

/// A regular file on disk, or a download.
using Location = std::variant<std::filesystem::path, WebAddress>;

/// Maps content references to files and downloads. A plain value: each thread may keep a copy.
class Resolver {
public:
    /// A resolver without folders, to which every asset is a download.
    Resolver();

    /// "zavaveza://" paths are looked for in `platform_content` first, then in `content`.
    Resolver(std::optional<std::filesystem::path> platform_content,
             std::optional<std::filesystem::path> content);

    /// This resolver, also finding finished downloads in `folder`.
    [[nodiscard]] Resolver with_cache(std::filesystem::path folder) const;

    /// This resolver, with downloads at `base` followed by "?id=" and the id.
    [[nodiscard]] Resolver with_delivery_base(std::string base) const;

    /// The folder of downloads, if there is one.
    const std::optional<std::filesystem::path>& cache() const { return cache_; }

    /// Where a reference leads. No reference leads outside the folders, or to a host of its own choosing.
    base::Result<Location> resolve(std::string_view reference) const;

    /// The bytes of the file that a reference leads to; none for a download, an error or an oversized file.
    std::optional<base::Bytes> read(std::string_view reference) const;

    /// The name of an asset's file in the folder of downloads.
    static std::string cached_name(std::uint64_t asset_id);

    bool operator==(const Resolver&) const = default;

private:
    Location locate_asset(std::uint64_t asset_id) const;
    base::Result<Location> locate_file(std::string_view relative) const;

    std::string delivery_base_;
    std::optional<std::filesystem::path> platform_content_;
    std::optional<std::filesystem::path> content_;
    std::optional<std::filesystem::path> cache_;
};

/// The id in a web address's query, under the key "id" or "assetid" in any case.
std::optional<std::uint64_t> id_in_query(std::string_view url);

/// The second address to try for a web address whose query names an asset id.
std::optional<std::string> fallback(std::string_view url);

}  // namespace render::content

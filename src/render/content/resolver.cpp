/*
 * Turns an asset reference into a local file or a web address, and reads the local ones. A
 * reference with the file scheme is looked up in the content folders; otherwise a number is taken
 * from the web address, the asset scheme or the bare digits, and looked up in the cache before a
 * delivery address is made. The `with_` methods return changed copies, so a resolver in use stays
 * as it was. Nothing is downloaded here.
 */
#include "render/content/resolver.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/files.h"
#include "base/number_text.h"
#include "base/site_config.h"
#include "base/text.h"

namespace render::content {
namespace {

constexpr std::string_view kFileScheme = "zavaveza://";
constexpr std::string_view kAssetScheme = "dozividuru://";
constexpr std::uintmax_t kMaxFileSize = 64 << 20;

std::optional<std::string_view> after_scheme(std::string_view reference, std::string_view scheme) {
    // `substr` clamps to a short reference, which then fails to match, so the second `substr`
    // stays in range.
    if (!base::equal_ignoring_case(reference.substr(0, scheme.size()), scheme)) return std::nullopt;
    return reference.substr(scheme.size());
}

std::optional<std::uint64_t> id_of(std::string_view digits) {
    if (!std::ranges::all_of(digits, base::is_digit)) return std::nullopt;
    return base::parse_integer<std::uint64_t>(digits);
}

bool is_web_address(std::string_view reference) {
    return after_scheme(reference, "http://") || after_scheme(reference, "https://");
}

// Knows forward slashes only, so the caller converts backslashes first. `..` counts only as a
// whole segment: `a/../b` is refused, `a..b/c` is not.
bool leaves_its_folder(std::string_view path) {
    // Joining a rooted path to a folder drops the folder, so a leading slash or a drive is
    // refused.
    const bool has_drive = path.size() >= 2 && path[1] == ':';
    return path.starts_with('/') || has_drive || path.contains('\0') ||
           std::ranges::count(base::split(path, '/'), "..") > 0;
}

}  // namespace

Resolver::Resolver() : Resolver(std::nullopt, std::nullopt) {}

Resolver::Resolver(std::optional<base::Path> platform_content, std::optional<base::Path> content)
    : delivery_base_(base::kAssetBase),
      platform_content_(std::move(platform_content)),
      content_(std::move(content)) {}

Resolver Resolver::with_cache(base::Path folder) const {
    Resolver changed = *this;
    changed.cache_ = std::move(folder);
    return changed;
}

Resolver Resolver::with_delivery_base(std::string base) const {
    Resolver changed = *this;
    changed.delivery_base_ = std::move(base);
    return changed;
}

base::Result<Location> Resolver::resolve(std::string_view reference) const {
    reference = base::trim(reference);
    if (const auto path = after_scheme(reference, kFileScheme)) return locate_file(*path);

    const auto id = is_web_address(reference)
                        ? id_in_query(reference)
                        : id_of(after_scheme(reference, kAssetScheme).value_or(reference));
    if (!id) return base::fail("that reference names no asset");
    return locate_asset(*id);
}

std::optional<base::Bytes> Resolver::read(std::string_view reference) const {
    const Location location = TRY_OR(std::nullopt, resolve(reference));
    const base::Path* file = std::get_if<base::Path>(&location);
    std::error_code unknown_size;
    // On failure `file_size` gives the largest value of its type, so a file that cannot be
    // measured is refused by the same comparison. A file of exactly 64 MiB is still read.
    if (!file || std::filesystem::file_size(*file, unknown_size) > kMaxFileSize) return std::nullopt;
    return TRY_OR(std::nullopt, base::read_file(*file));
}

std::string Resolver::cached_name(std::uint64_t asset_id) {
    return fmt::format("{}.asset", asset_id);
}

Location Resolver::locate_asset(std::uint64_t asset_id) const {
    if (cache_) {
        base::Path file = *cache_ / cached_name(asset_id);
        if (base::is_file(file)) return file;
    }
    return WebAddress{fmt::format("{}?id={}", delivery_base_, asset_id), asset_id};
}

base::Result<Location> Resolver::locate_file(std::string_view relative) const {
    std::string path(relative);
    std::ranges::replace(path, '\\', '/');
    if (leaves_its_folder(path)) return base::fail("that path leaves the content folder");
    // The platform's folder comes first, so its file wins when both folders have the path.
    for (const auto* folder : {&platform_content_, &content_}) {
        if (*folder && base::is_file(**folder / path)) return **folder / path;
    }
    return base::fail("the content folder has no such file");
}

std::optional<std::uint64_t> id_in_query(std::string_view url) {
    const auto [address, query] = TRY_OR(std::nullopt, base::split_once(url.substr(0, url.find('#')), "?"));
    for (const std::string_view field : base::split(query, '&')) {
        const auto pair = base::split_once(field, "=");
        if (!pair) continue;
        if (base::equal_ignoring_case(pair->first, "id") ||
            base::equal_ignoring_case(pair->first, "assetid")) {
            // The first id field decides, even when its value is no number: `?id=x&assetid=5`
            // gives none.
            return id_of(base::trim(pair->second));
        }
    }
    return std::nullopt;
}

std::optional<std::string> fallback(std::string_view url) {
    // Only the number is carried over; the host and the other fields of `url` are dropped.
    const std::uint64_t id = TRY_OR(std::nullopt, id_in_query(url));
    return fmt::format("{}?id={}", base::kAssetFallbackBase, id);
}

}  // namespace render::content

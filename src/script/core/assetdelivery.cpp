/*
 * Converts the text that names an asset into a number, and that number into download addresses and
 * a cache file name. It also tests by their first bytes whether data could be an asset.
 */
#include "script/core/assetdelivery.h"

#include <fmt/format.h>

#include "base/number_text.h"
#include "base/site_config.h"
#include "base/text.h"

namespace script::assetdelivery {
namespace {

constexpr std::string_view kScheme = "dozividuru://";
constexpr std::string_view kQueryKey = "id=";
constexpr std::size_t kShortestAsset = 9;

// The scheme is tried first. Otherwise "a?id=12&v=3" yields "12", cut at the first character that
// is no digit. Text without a key is returned whole, for the number parser to judge.
std::string_view id_text(std::string_view content) {
    if (content.starts_with(kScheme)) return base::trim(content.substr(kScheme.size()));
    const std::size_t key = content.rfind(kQueryKey);
    if (key == std::string_view::npos) return content;
    const std::string_view value = content.substr(key + kQueryKey.size());
    return value.substr(0, value.find_first_not_of("0123456789"));
}

}  // namespace

std::optional<std::uint64_t> id_in(std::string_view content) {
    return base::parse_integer<std::uint64_t>(id_text(base::trim(content)));
}

std::array<std::string, 2> urls_for(std::uint64_t id) {
    return {fmt::format("{}?id={}", base::kAssetBase, id),
            fmt::format("{}?id={}", base::kAssetFallbackBase, id)};
}

base::Path cache_path(const base::Path& folder, std::uint64_t id) {
    return folder / fmt::format("{}.dodm", id);
}

bool looks_like_an_asset(base::ByteView bytes) {
    const std::string_view text = base::as_text(bytes);
    // The length is tested too, so a bare "<?xml" of five bytes is refused.
    return text.size() >= kShortestAsset && (text.starts_with("<ziduvo") || text.starts_with("<?xml"));
}

}  // namespace script::assetdelivery

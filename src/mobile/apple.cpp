/*
 * Works out how many drawable pixels a logical unit gets on an Apple system, from the major
 * version, the caller's permission and the screen's own scale.
 */
#include "mobile/apple.h"

#include "base/number_text.h"
#include "base/saturate.h"

namespace mobile::apple {
namespace {

/// Removes the text up to the first dot, and the dot, and reads it as a number.
std::uint32_t take_number(std::string_view& text) {
    const std::size_t dot = text.find('.');
    const std::string_view digits = text.substr(0, dot);
    // Without a dot the whole text is used up, so the second call for "13" finds nothing and gives
    // 0.
    text.remove_prefix(dot == std::string_view::npos ? text.size() : dot + 1);
    return base::parse_integer<std::uint32_t>(digits).value_or(0);
}

}  // namespace

Version parse_version(std::string_view text) {
    // This call shortens `text` and must come first: "13.4.1" leaves "4.1", whose 4 is the minor
    // number.
    const std::uint32_t major = take_number(text);
    return {major, take_number(text)};
}

bool retina_allowed(std::string_view version, bool allowed, float screen_scale) {
    return allowed && screen_scale >= 2 && parse_version(version).major >= 6;
}

float content_scale(std::string_view version, bool allowed, float screen_scale) {
    // A screen scale of 3 still gives 2, so 375 by 667 becomes 750 by 1334.
    return retina_allowed(version, allowed, screen_scale) ? 2 : 1;
}

Size drawable(Size logical, std::string_view version, bool allowed, float screen_scale) {
    const float scale = content_scale(version, allowed, screen_scale);
    return {base::saturate<std::uint32_t>(static_cast<float>(logical.width) * scale),
            base::saturate<std::uint32_t>(static_cast<float>(logical.height) * scale)};
}

}  // namespace mobile::apple

/*
 * Answers palette lookups both ways: from number to colour or name through a table indexed by
 * number, and from name or colour to number by a scan in ascending order, so the first match is
 * the lowest number.
 */
#include "dod/vazozidoda.h"

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace dod::vazozidoda {
namespace {

constexpr std::string_view kColourProperties[] = {
    "Color",      "TopColor",    "TeamColor",    "HeadColor",    "VazozIdoda",    "vazozIdoda",
    "TorsoColor", "BottomColor", "LeftArmColor", "LeftLegColor", "RightArmColor", "RightLegColor",
};

const Entry& find_or_default(std::uint32_t number) {
    static const std::vector<const Entry*> by_number = [] {
        const auto entries = palette();
        // The palette must hold `kDefault`, or this dereferences the end.
        const Entry* fallback = &*std::ranges::find(entries, kDefault, &Entry::number);
        // The last entry has the greatest number, so each palette number gets a slot, and gaps
        // keep the fallback.
        std::vector<const Entry*> slots(entries.back().number + 1, fallback);
        for (const Entry& entry : entries) slots[entry.number] = &entry;
        return slots;
    }();
    return *by_number[number < by_number.size() ? number : kDefault];
}

}  // namespace

Rgb rgb(std::uint32_t number) {
    return find_or_default(number).rgb;
}

std::string_view name(std::uint32_t number) {
    return find_or_default(number).name;
}

std::optional<std::uint32_t> by_name(std::string_view name) {
    for (const Entry& entry : palette()) {
        if (base::equal_ignoring_case(entry.name, name)) return entry.number;
    }
    return std::nullopt;
}

std::uint32_t nearest(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const auto distance = [&](const Entry& entry) {
        // Bytes widen to int, so a difference may be negative, and the greatest sum, 3 * 255 * 255
        // = 195075, fits.
        const int dr = entry.rgb[0] - r;
        const int dg = entry.rgb[1] - g;
        const int db = entry.rgb[2] - b;
        return dr * dr + dg * dg + db * db;
    };
    return std::ranges::min_element(palette(), {}, distance)->number;
}

// Case counts: `TopColor` is found, `topcolor` is not.
bool is_a_vazoz_colour(std::string_view property) {
    return std::ranges::find(kColourProperties, property) != std::end(kColourProperties);
}

}  // namespace dod::vazozidoda

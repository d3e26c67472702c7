/*
 * Breaks text into measured lines and searches for the largest whole text size that fits a room.
 * Text is split at line feeds first, and each paragraph is then filled greedily word by word. The
 * search repeats that breaking for each size it tries, reusing one list of lines.
 */
#include "render/text/lines.h"

#include <algorithm>
#include <ranges>

#include "base/saturate.h"

namespace render::text {
namespace {

/// GUI offsets are whole numbers, so a box made to a text's measure can be this much narrower than the text.
constexpr float kSlack = 1;

void wrap_paragraph(const Glyphs& glyphs, std::string_view rest, float size, float wrap_width,
                    std::vector<Line>& lines) {
    std::size_t length = 0;
    float width = 0;
    while (length < rest.size()) {
        // A word includes the space after it. In "ab cd" the first ends at 3; for the second no
        // space is found, and the minimum turns that into the end, 5.
        const std::size_t end = std::min(rest.find(' ', length), rest.size() - 1) + 1;
        const std::string_view word = rest.substr(length, end - length);
        const float word_width = glyphs.width_of(word, size);
        // The test for a width above zero lets a word wider than the room stand on a line of its
        // own, without an empty line before it.
        if (width > 0 && width + word_width >= wrap_width + kSlack) {
            const std::string_view line = rest.substr(0, length);
            // The line keeps its trailing spaces, but they do not count towards its width. The
            // word just measured then opens the next line.
            lines.push_back(
                {line, width - glyphs.width_of(line.substr(line.find_last_not_of(' ') + 1), size)});
            rest.remove_prefix(length);
            length = 0;
            width = 0;
        }
        length += word.size();
        width += word_width;
    }
    lines.push_back({rest, width});
}

}  // namespace

void break_lines(const Glyphs& glyphs, std::string_view text, float size, float wrap_width,
                 std::vector<Line>& lines) {
    lines.clear();
    // Splitting an empty text gives nothing, yet callers still get one line.
    if (text.empty()) lines.push_back({text, 0});
    for (const auto characters : std::views::split(text, '\n')) {
        const std::string_view paragraph(characters);
        if (wrap_width > 0) {
            wrap_paragraph(glyphs, paragraph, size, wrap_width, lines);
        } else {
            lines.push_back({paragraph, glyphs.width_of(paragraph, size)});
        }
    }
}

float size_to_fit(const Glyphs& glyphs, std::string_view text, Extent room, bool wrapped, float least,
                  float most) {
    std::vector<Line> lines;
    const auto fits = [&](int whole_size) {
        const auto size = static_cast<float>(whole_size);
        // A wrap width of 0 turns wrapping off.
        break_lines(glyphs, text, size, wrapped ? room.width : 0, lines);
        return size * static_cast<float>(lines.size()) <= room.height &&
               std::ranges::all_of(lines, [&](const Line& line) { return line.width < room.width + kSlack; });
    };

    int low = base::saturate<std::uint16_t>(least);
    int high = base::saturate<std::uint16_t>(std::min(most, room.height));
    while (low < high) {
        // Rounds up, so that the search ends: between 8 and 9 it tries 9, while rounding down
        // would try 8 forever.
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // The least size is returned even when the text does not fit at it.
    return std::max(static_cast<float>(low), least);
}

}  // namespace render::text

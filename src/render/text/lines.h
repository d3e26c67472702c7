#pragma once

#include <string_view>
#include <vector>

#include "render/text/font.h"

namespace render::text {

/// One line of a text, as a view of that text.
struct Line {
    std::string_view text;
    /// Without the spaces at which the line was wrapped.
    float width = 0;
};

/// Replaces `lines` with those of a text: it breaks at line feeds and, for a `wrap_width` above 0, after the
/// last space that keeps a line within that width. A word that is too wide stands alone. These are the rules
/// by which scripts measure text.
void break_lines(const Glyphs& glyphs, std::string_view text, float size, float wrap_width,
                 std::vector<Line>& lines);

/// The greatest whole text size from `least` to `most` at which the text fits the room, or else `least`.
float size_to_fit(const Glyphs& glyphs, std::string_view text, Extent room, bool wrapped, float least,
                  float most);

}  // namespace render::text

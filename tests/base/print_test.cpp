/*
 * Checks that text from outside cannot steer a terminal. Control characters become blanks and
 * malformed UTF-8 becomes U+FFFD, in single lines and in text laid out in lines, where only the
 * line feeds survive.
 */
#include "base/print.h"

#include <string>

#include <gmock/gmock.h>

#include "support/streams.h"

namespace base {
namespace {

using namespace std::string_view_literals;
using support::captured;

TEST(Print, ShowsAStrangersControlCharactersAsBlanksOnBothStreams) {
    const struct {
        const char* name;
        std::string_view line;
        std::string_view shown;
    } cases[] = {
        {"escape", "a\x1b[2Jb", "a [2Jb"},
        {"carriage return", "wait\rdone", "wait done"},
        {"line feed inside the line", "one\nwo chunk: two", "one wo chunk: two"},
        {"tab", "a\tb", "a b"},
        {"nul", "a\0b"sv, "a b"},
        {"delete", "a\x7f", "a "},
        {"U+009B, the one-character CSI", "\u009B2J", " 2J"},
        {"U+0085, the next line", "a\u0085b", "a b"},
        {"a lone C1 byte", "\x9b[2J", "\uFFFD[2J"},
        {"an overlong CSI", "\xc0\x9b[2J", "\uFFFD\uFFFD[2J"},
        {"a cut sequence", "ab\xe2\x82", "ab\uFFFD"},
        {"an escape that cuts a sequence", "\xe2\x1b[2J", "\uFFFD [2J"},
        {"ordinary UTF-8", "caf\u00E9 \u00A0\u2603 \U0001F600 ~", "caf\u00E9 \u00A0\u2603 \U0001F600 ~"},
        {"nothing", "", ""},
    };
    // Each case goes through both streams and through `printable`, which adds no line feed. In the
    // case of the cut sequence, the stray lead byte gives U+FFFD and the escape after it still
    // gives a blank.
    for (const auto& [name, line, shown] : cases) {
        SCOPED_TRACE(name);
        const std::string expected = std::string(shown) + '\n';
        EXPECT_EQ(captured(stdout, [&] { print(line); }), expected);
        EXPECT_EQ(captured(stderr, [&] { print_error(line); }), expected);
        EXPECT_EQ(printable(line), shown);
    }
}

TEST(Print, KeepsTheLinesOfATextLaidOutInLines) {
    const auto lines = [](std::string_view text) {
        return captured(stderr, [&] { print_error_lines(text); });
    };
    EXPECT_EQ(lines("usage: x [SWITCH]\n  --a  \"b\"\n\nlast"), "usage: x [SWITCH]\n  --a  \"b\"\n\nlast\n");
    // A text that already ends in a line feed gets no second one, while the text above gets the
    // one it lacks.
    EXPECT_EQ(lines("ends in a line feed\n"), "ends in a line feed\n");
    EXPECT_EQ(lines("a\r\n\x1b[31mred\n"), "a \n [31mred\n");
    // No text prints nothing at all, unlike `print`, which writes an empty line.
    EXPECT_EQ(lines(""), "");
}

}  // namespace
}  // namespace base

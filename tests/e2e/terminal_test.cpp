// What a stranger's place can put on the terminal that runs the client.
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/utf8.h"
#include "e2e/program.h"
#include "support/hostile_place.h"

namespace e2e {
namespace {

using testing::StartsWith;

/// The first character that is neither printable nor a line's end, as its code; none when there is none.
std::optional<char32_t> first_control(std::string_view text) {
    while (!text.empty()) {
        const base::utf8::Character next = base::utf8::first(text);
        if (!next.valid) return next.code;
        if (next.code != '\n' && (next.code < 0x20 || (next.code >= 0x7F && next.code <= 0x9F)))
            return next.code;
        text.remove_prefix(next.size);
    }
    return std::nullopt;
}

TEST(Terminal, APlaceFileCanNeitherSteerTheTerminalNorForgeALine) {
    const support::TempFolder folder;
    const std::string place = folder / "hostile.dodl";
    base::write_file(place, support::hostile_place()).value();

    Program client({{"--screenshot", place}, {"TARNEL_DEV="}});
    EXPECT_EQ(client.exit_code(), 0);
    const std::string shown = client.out() + client.err();
    EXPECT_THAT(client.err(), StartsWith(std::string(support::kHostilePlaceWarnings)));
    EXPECT_EQ(first_control(shown), std::nullopt);
    EXPECT_THAT(shown, testing::Not(testing::ContainsRegex("(^|\n)wo chunk:")));
}

}  // namespace
}  // namespace e2e

// What a stranger's place can put on the terminal that runs the client.
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/utf8.h"
#include "dod/binary/format.h"
#include "dod/binary/writer.h"
#include "e2e/program.h"

namespace e2e {
namespace {

using testing::StartsWith;

void append_u32(base::Bytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A chunk whose payload claims to be compressed and does not decompress.
void broken_chunk(base::Bytes& out, std::string_view name, std::string_view payload) {
    out.insert(out.end(), name.begin(), name.end());
    append_u32(out, static_cast<std::uint32_t>(payload.size()));
    append_u32(out, 64);
    append_u32(out, 0);
    out.insert(out.end(), payload.begin(), payload.end());
}

/// A place that names its broken chunks so as to clear the screen and forge a line of the client's own.
base::Bytes hostile_place() {
    base::Bytes file(dod::binary::kMagic.begin(), dod::binary::kMagic.end());
    file.resize(dod::binary::kHeaderSize);
    // A zstd frame whose header is nonsense, and an LZ4 block whose literals run past its end.
    const std::string_view bad_zstd = "\x28\xb5\x2f\xfd\xff\xff\xff\xff";
    const std::string_view bad_lz4 = "\xff\xff\xff\xff";
    broken_chunk(file, "\x1b[2J", bad_zstd);
    broken_chunk(file, "\r\nwo", bad_lz4);
    broken_chunk(file, "\u009B2J", bad_lz4);
    dod::binary::chunk(file, dod::binary::kEndChunk, base::as_bytes("</ziduvo>"));
    return file;
}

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
    base::write_file(place, hostile_place()).value();

    Program client({{"--screenshot", place}, {"TARNEL_DEV="}});
    EXPECT_EQ(client.exit_code(), 0);
    const std::string shown = client.out() + client.err();
    EXPECT_THAT(client.err(), StartsWith("place:  [2J chunk: zstd chunk\nplace:   wo chunk: lz4 chunk\n"
                                         "place:  2J chunk: lz4 chunk\n"));
    EXPECT_EQ(first_control(shown), std::nullopt);
    EXPECT_THAT(shown, testing::Not(testing::ContainsRegex("(^|\n)wo chunk:")));
}

}  // namespace
}  // namespace e2e

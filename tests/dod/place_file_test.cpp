/*
 * Tests the entry points that take a place in either format, from bytes or from disk, and choose
 * the reader by how the content begins. The binary cases use hand-made chunks to get damage that
 * still loads.
 */
#include "dod/place_file.h"

#include <gmock/gmock.h>

#include "dod/binary/fixtures.h"
#include "dod/binary/writer.h"
#include "support/folders.h"

namespace dod {
namespace {

TEST(PlaceFile, TellsTheFormatsApart) {
    // The full binary signature leads to the binary reader, which then misses the rest. One byte
    // less and the text is tried as xml. A byte order mark, a declaration, comments and a doctype
    // may come before the root.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \n", "not a ziduvo place or model"},
        {"<a/><ziduvo/>", "not a ziduvo place or model"},
        {"<!-- <ziduvo/>", "not a ziduvo place or model"},
        {"<ziduvo!\x89\xFF\r\n\x1A\n", "the file ends in the middle of a chunk"},
        {"<ziduvo!\x89\xFF\r\n\x1A", "malformed xml"},
        {"\xEF\xBB\xBF<?xml version='1.0'?>\f<!-- > --> <!DOCTYPE ziduvo>\n<ziduvo/>", "loaded"},
    };
    for (const auto& [file, expected] : cases) {
        const auto dom = from_bytes(base::as_bytes(file));
        EXPECT_EQ(dom ? "loaded" : dom.error().text(), expected) << file;
    }
}

TEST(PlaceFile, LoadsADamagedFileAndShowsTheFirstEightWarnings) {
    using namespace binary::fixtures;
    const support::TempFolder folder;
    EXPECT_EQ(load(folder / "place").error().text(), "No such file or directory (os error 2)");

    // With the empty PRNT chunk here and the eight below there are nine to complain about, yet
    // eight lines are expected.
    std::string file = header() + inst(0, "Part", "00") + raw("PRNT", "");
    std::string shown;
    for (int count = 0; count < 8; ++count) {
        file += raw("PRNT", "");
        shown += "place: PRNT chunk: the file ends in the middle of a chunk\n";
    }
    ASSERT_TRUE(base::write_file(folder / "place", base::as_bytes(file)));
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(folder / "place").value().size(), 1u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), shown);
}

TEST(PlaceFile, DepthIsNoLimitInEitherFormat) {
    constexpr Id kDepth = 100'000;
    dom::Dom chain;
    std::optional<Id> last;
    // The elements inside the name are left open, and the text of all levels is gathered into it,
    // one dot from each.
    std::string nested = "<ziduvo><Item><Properties><string name='Name'>";
    while (chain.size() < kDepth) {
        last = chain.insert("Folder"_name, "", last);
        nested += "<a>.";
    }
    for (const base::Bytes& file : {binary::to_bytes(chain).value(), to_xml_bytes(chain)}) {
        const dom::Dom dom = from_bytes(file).value();
        EXPECT_EQ(dom.descendants(0).size(), kDepth - 1);
        EXPECT_EQ(dom.get(kDepth - 1).parent, kDepth - 2);
    }
    EXPECT_EQ(from_bytes(base::as_bytes(nested)).value().name(0), std::string(kDepth, '.'));
}

}  // namespace
}  // namespace dod

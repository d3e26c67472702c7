#include <gmock/gmock.h>
#include <zstd.h>

#include "dod/binary/fixtures.h"
#include "dod/binary/reader.h"
#include "dod/binary/writer.h"

namespace dod::binary {
namespace {

using namespace fixtures;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kCutShort = " chunk: the file ends in the middle of a chunk";

Loaded read(const std::string& chunks) {
    return from_bytes_verbose(base::as_bytes(header() + chunks)).value();
}

std::string error_of(const std::string& file) {
    const auto outcome = from_bytes(base::as_bytes(file));
    return outcome ? "none" : outcome.error().text();
}

std::string zstd(const std::string& content) {
    std::string stored(ZSTD_compressBound(content.size()), '\0');
    stored.resize(ZSTD_compress(stored.data(), stored.size(), content.data(), content.size(), 1));
    return stored;
}

TEST(BinaryFile, OnlyBrokenFramingFailsTheRead) {
    const std::string truncated = Error::truncated().text();
    const std::pair<std::string, std::string> cases[] = {
        {"thirteen byte", truncated},
        {"fourteen bytes", "not a ziduvo place or model"},
        {header().substr(0, 31), truncated},
        {header(-1, -1), "none"},
        {header() + "INS", "none"},
        {header() + "INST", truncated},
        {header() + inst(0, "A", "00") + "META" + u32(0) + u32(0xFFFFFFFF) + u32(0), truncated},
        {header() + end() + "INST", "none"},
    };
    for (const auto& [file, error] : cases) EXPECT_EQ(error_of(file), error) << file.size();
}

TEST(BinaryFile, ReferentsLinkParentsAndRefsWhateverTheOrderOfChunks) {
    // The parts have the referents 5, 6 and 8, the model -3.
    const auto [dom, warnings] =
        read(prnt("0A", "0C") + prnt("10 05 BE", "05 00 00") + raw("PRNT", "") +
             prop(7, "Early", 2, "01 01 01") + inst(7, "Part", "0A 02 04") + raw("META", "unknown") +
             prop(7, "Target", 19, "000000 000000 000000 10 03 06") +
             prop(7, "Name", 1, "01000000 61 01000000 FF 00000000") + inst(1, "Model", "05"));
    EXPECT_THAT(warnings, ElementsAre("PRNT" + kCutShort));
    EXPECT_THAT(dom.walk(), ElementsAre(1, 3, 2, 0));
    EXPECT_EQ(dom.get(0).parent, 3u);
    EXPECT_EQ(dom.name(0), "a");
    EXPECT_EQ(dom.name(1), "Part");
    EXPECT_EQ(dom.get(0).get("Early"_name), nullptr);
    EXPECT_EQ(dom.get(0).ref("Target"_name), 2u);
    EXPECT_EQ(dom.get(1).ref("Target"_name), 1u);
    EXPECT_EQ(dom.get(2).ref("Target"_name), std::nullopt);
}

TEST(BinaryFile, ARepeatedReferentNamesTheLaterInstanceFromThenOn) {
    const dom::Dom dom = read(inst(0, "A", "00") + prop(0, "X", 2, "01") + prop(0, "Self", 19, "00000000") +
                              inst(1, "B", "00") + prop(0, "Y", 2, "01") + prop(1, "Y", 2, "00"))
                             .dom;
    EXPECT_TRUE(dom.get(0).get_or("X"_name, false));
    EXPECT_EQ(dom.get(0).ref("Self"_name), 1u);
    EXPECT_EQ(dom.get(0).get("Y"_name), nullptr);
    EXPECT_FALSE(dom.get(1).get_or("Y"_name, true));
}

TEST(BinaryFile, AClassWhosePropertiesComeInTwoGroupsGetsThemAll) {
    const dom::Dom dom = read(inst(0, "A", "00 02") + inst(1, "B", "04") + prop(0, "X", 2, "01 00") +
                              prop(1, "Y", 2, "01") + prop(0, "Z", 2, "00 01"))
                             .dom;
    for (const auto& [id, x, z] : {std::tuple(0u, true, false), std::tuple(1u, false, true)}) {
        EXPECT_EQ(dom.get(id).get_or("X"_name, !x), x) << id;
        EXPECT_EQ(dom.get(id).get_or("Z"_name, !z), z) << id;
        EXPECT_EQ(dom.get(id).get("Y"_name), nullptr) << id;
    }
    EXPECT_TRUE(dom.get(2).get_or("Y"_name, false));
    EXPECT_EQ(dom.get(2).properties.size(), 1u);
}

TEST(BinaryFile, ADamagedChunkIsSkippedWithAWarning) {
    const auto [dom, warnings] =
        read(raw("INST", u32(0) + u32(1) + "A") + raw("INST", u32(0) + u32(1) + "A." + u32(0x40000000)) +
             inst(0, std::string(256, 'a'), "00") + inst(0, std::string(255, 'a'), "00") +
             prop(0, std::string(256, 'a'), 2, "01") + raw("PRNT", "." + u32(0x20000000)));
    EXPECT_THAT(warnings,
                ElementsAre("INST" + kCutShort, "INST" + kCutShort, "INST chunk: the name is too long",
                            "PROP chunk: the name is too long", "PRNT" + kCutShort));
    EXPECT_EQ(dom.size(), 1u);
}

TEST(BinaryFile, EachLoopOfParentsIsCutAtItsLowestId) {
    // 0 hangs from the loop 3, 1, 2, and 4 is its own parent.
    const auto [dom, warnings] =
        read(inst(0, "A", "00 02 02 02 02") + prnt("00 02 02 02 02", "06 01 02 03 06"));
    EXPECT_THAT(dom.walk(), ElementsAre(1, 3, 0, 2, 4));
    EXPECT_EQ(warnings, std::vector<std::string>(2, "PRNT chunk: a parent link makes a loop"));
}

TEST(BinaryFile, ChunksMayBeLz4OrZstd) {
    // Both hold the 25 bytes of a class "aaaaaaaa" with one instance, the zstd stream in two frames.
    const std::string lz4 = hex("93 00000000 08000000 61 0100  90 00 01000000 00000000");
    const std::string frames = hex("28B52FFD 20 10  400000 00000000 08000000  430000 61") +
                               hex("28B52FFD 20 09  490000 00 01000000 00000000");
    for (const std::string& chunk :
         {compressed("INST", lz4, 25), compressed("INST", lz4, 0xFFFFFFFF), compressed("INST", frames, 1)}) {
        const auto [dom, warnings] = read(chunk);
        EXPECT_THAT(warnings, IsEmpty());
        EXPECT_EQ(dom.find_class("aaaaaaaa"_name), 0u);
    }

    const std::string tail = "50 0102030405";
    for (const std::string& block :
         {lz4 + '.', lz4.substr(0, 11), hex("10 61 0000" + tail), hex("10 61 0200" + tail)}) {
        EXPECT_THAT(read(compressed("ABCD", block, 99)).warnings, ElementsAre("ABCD chunk: lz4 chunk"));
    }
    EXPECT_THAT(read(compressed("INST", lz4, 24)).warnings, ElementsAre("INST chunk: lz4 chunk"));
    for (const std::string& stream :
         {frames.substr(0, 4), frames.substr(0, frames.size() - 1), frames + "junk"}) {
        const Loaded loaded = read(compressed("INST", stream, 25) + compressed("INST", frames, 25));
        EXPECT_THAT(loaded.warnings, ElementsAre("INST chunk: zstd chunk"));
        EXPECT_EQ(loaded.dom.size(), 1u);
    }
}

TEST(BinaryFile, ASmallFileCannotAskForAHugePlace) {
    const auto repeated = [](const std::string& chunk, int times) {
        std::string chunks;
        while (times-- > 0) chunks += chunk;
        return chunks;
    };
    const std::string mebibyte(1 << 20, '\0');
    const std::string instances = compressed("INST", zstd(inst_payload(0, "A", mebibyte)), 0);
    const std::string values = compressed("PROP", zstd(prop_payload(0, "X", 2, mebibyte)), 0);
    const std::string failing = compressed("JUNK", zstd(mebibyte) + "junk", 0);
    // 131,071 times one byte, then a block of the reserved type.
    const std::string failing_late = compressed("JUNK", hex("28B52FFD 00 58  FAFF0F 61  070000"), 0);
    const std::string swelling =
        compressed("JUNK", hex("1F 61 0100") + std::string(1'100'000, '\xFF') + hex("00 00"), ~0u);

    for (const std::string& chunks : {instances + inst(1, "B", "00"), instances + repeated(values, 17),
                                      repeated(failing, 257), repeated(failing_late, 2049), swelling}) {
        EXPECT_EQ(error_of(header() + chunks), "the place is too large");
    }
    EXPECT_EQ(error_of(header() + repeated(failing, 256)), "none");
}

TEST(BinaryFile, IsWrittenClassByClassInNameOrder) {
    dom::Dom dom;
    EXPECT_EQ(base::as_text(to_bytes(dom).value()), header() + prnt("", "") + end());

    const Id gone = dom.insert("Gone"_name, "");
    const Id part = dom.insert("Part"_name, "p");
    const Id model = dom.insert("Model"_name, "m", part);
    const Id inner = dom.insert("Part"_name, "q", model);
    dom.set(part, "Target"_name, types::Ref{inner});
    dom.set(inner, "Target"_name, types::Ref{gone});
    dom.set(inner, "Anchored"_name, true);
    dom.destroy(gone);
    EXPECT_EQ(base::as_text(to_bytes(dom).value()),
              header(2, 3) + inst(0, "Model", "02") + inst(1, "Part", "00 04") +
                  prop(0, "Name", 1, "01000000 6D") + prop(1, "Anchored", 2, "00 01") +
                  prop(1, "Name", 1, "01000000 70 01000000 71") +
                  prop(1, "Target", 19, "0000 0000 0000 0405") + prnt("00 02 02", "01 02 02") + end());
}

}  // namespace
}  // namespace dod::binary

#include <gmock/gmock.h>

#include "base/fatal.h"
#include "world/terrain.h"

namespace world::terrain {
namespace {

using base::Bytes;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

const Bytes kSameCoords(12);
const Bytes kEmptyPlane = {0, 255, 0x40, 0x00};

constexpr std::string_view kEnded = "the grid ended part way through a chunk";
constexpr std::string_view kRunTooLong = "a run of cells ran past the end of its chunk";
constexpr std::string_view kTooLarge = "the grid is too large";

Bytes joined(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) base::append(all, piece);
    return all;
}

Bytes repeated(const Bytes& piece, std::size_t count) {
    Bytes all;
    while (count-- > 0) base::append(all, piece);
    return all;
}

std::string error_of(const auto& decoded) {
    return decoded ? "none" : decoded.error().text();
}

TEST(SmoothGrid, RunsFillTheCellsAlongXThenZThenY) {
    const auto chunks =
        decode(joined({{1, 1}, kSameCoords, {0x05, 0x41, 128, 0x40, 9, 0xBF, 1, 0xC2, 200, 2}}));
    ASSERT_EQ(chunks.value().size(), 1u);
    const Chunk& chunk = chunks->front();
    EXPECT_THAT(chunk.cells, ElementsAre(Cell{5, 255}, Cell{1, 128}, Cell{0, 0}, Cell{63, 255}, Cell{63, 255},
                                         Cell{2, 200}, Cell{2, 200}, Cell{2, 200}));
    EXPECT_EQ(chunk.cell(1, 0, 0), (Cell{1, 128}));
    EXPECT_EQ(chunk.cell(0, 0, 1), (Cell{0, 0}));
    EXPECT_EQ(chunk.cell(0, 1, 0), (Cell{63, 255}));
    EXPECT_THROW(chunk.cell(0, 2, 0), base::FatalError);
}

TEST(SmoothGrid, CoordinatesAreInterleavedDeltasThatWrapRound) {
    const auto chunks =
        decode(joined({{1, 0},
                       {0x01, 0xFF, 0x7F, 0x02, 0xFF, 0xFF, 0x03, 0xFF, 0xFF, 0x04, 0xFE, 0xFF},
                       {0},
                       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 1},
                       {0}}));
    ASSERT_EQ(chunks.value().size(), 2u);
    EXPECT_THAT(chunks->front().coords, ElementsAre(0x01020304, -2, INT32_MAX));
    EXPECT_THAT(chunks->back().coords, ElementsAre(0x01020305, 1, INT32_MIN));
}

TEST(SmoothGrid, ADamagedGridGivesItsError) {
    EXPECT_THAT(decode({}).value(), IsEmpty());
    EXPECT_THAT(decode(Bytes{1, 8}).value(), IsEmpty());
    const std::pair<Bytes, std::string_view> cases[] = {
        {{2}, "smooth grid version 2 is not supported"},
        {{1, 9}, "chunk size 9 is malformed"},
        {{1}, kEnded},
        {joined({{1, 0}, kSameCoords, {5}, Bytes(11)}), kEnded},
        {joined({{1, 1}, kSameCoords, {5}}), kEnded},
        {joined({{1, 0}, kSameCoords, {0x45}}), kEnded},
        {joined({{1, 0}, kSameCoords, {0xC5, 200}}), kEnded},
        {joined({{1, 2}, kSameCoords, {0x05, 0x85, 63}}), kRunTooLong},
    };
    for (const auto& [bytes, error] : cases) {
        EXPECT_EQ(error_of(decode(bytes)), error) << testing::PrintToString(bytes);
    }
}

TEST(SmoothGrid, TooManyChunksOrCellsAreRefused) {
    const Bytes one_cell = joined({kSameCoords, {5}});
    EXPECT_EQ(error_of(decode(joined({{1, 0}, repeated(one_cell, 65'536)}))), "none");
    EXPECT_EQ(error_of(decode(joined({{1, 0}, repeated(one_cell, 65'537)}))), kTooLarge);
    const Bytes largest_chunk = joined({kSameCoords, repeated({0x85, 255}, 65'536)});
    EXPECT_EQ(error_of(decode(joined({{1, 8}, repeated(largest_chunk, 9)}))), kTooLarge);
}

TEST(ClusterGrid, TwoPlanesMakeTheCells) {
    const Bytes codes = {0b10'011'111, 32, 0b01'101'000, 255, 0x03, 0xE0, 0, 255, 0x3C, 0x00};
    const Bytes materials = {7, 254, 9, 255, 0x4E, 0x20};
    const auto chunks = decode_legacy(joined({{1, 2, 0xFF, 0xFF, 3, 0}, codes, materials}));
    ASSERT_EQ(chunks.value().size(), 1u);
    const LegacyChunk& chunk = chunks->front();
    EXPECT_THAT(chunk.coords, ElementsAre(513, -1, 3));
    EXPECT_EQ(chunk.cell(31, 0, 0), (LegacyCell{3, 2, 7}));
    EXPECT_EQ(chunk.cell(0, 0, 1), (LegacyCell{5, 1, 7}));
    EXPECT_EQ(chunk.cell(31, 0, 31), (LegacyCell{5, 1, 9}));
    EXPECT_EQ(chunk.cell(0, 1, 0), (LegacyCell{0, 0, 9}));
    EXPECT_THROW(chunk.cell(0, 16, 0), base::FatalError);
}

TEST(ClusterGrid, ALongRunIsCutAndTheReaderStopsAfterIt) {
    const Bytes bytes = {4, 10, 4, 255, 0xFF, 0xFF, 42};
    base::ByteReader reader(bytes);
    EXPECT_THAT(read_runs(reader).value(), Each(4));
    EXPECT_THAT(reader.rest(), ElementsAre(42));
}

TEST(ClusterGrid, ADamagedGridGivesItsError) {
    EXPECT_THAT(decode_legacy({}).value(), IsEmpty());
    const Bytes chunk = joined({Bytes(6), kEmptyPlane, kEmptyPlane});
    for (std::size_t size = 1; size < chunk.size(); ++size) {
        EXPECT_EQ(error_of(decode_legacy(base::ByteView(chunk).first(size))), kEnded) << size;
    }
    EXPECT_EQ(error_of(decode_legacy(joined({Bytes(6), {1, 0}}))), kRunTooLong);
    EXPECT_EQ(error_of(decode_legacy(joined({chunk, Bytes(6), {1, 255, 0, 0}}))), kRunTooLong);
    EXPECT_EQ(error_of(decode_legacy(repeated(chunk, 8193))), kTooLarge);
}

}  // namespace
}  // namespace world::terrain

#include <set>

#include <gmock/gmock.h>

#include "dod/binary/column_writer.h"
#include "dod/binary/fixtures.h"
#include "dod/binary/reader.h"
#include "dod/binary/writer.h"

namespace dod::binary {
namespace {

using namespace fixtures;
using namespace types;

/// The property "X" of two instances, and its column.
struct Case {
    int code;
    Variant first, second;
    std::string column;
};

const CFrame kQuarterTurn{{1, 2, 4}, {0, 0, 1, 0, 1, 0, -1, 0, 0}};
const CFrame kSheared{{-1, 0, 0.5}, {1, 2, 0, 0, 1, 0, 0, 0, 1}};
const std::string kTwoFrames =
    "20  00 0000803F 00000040 00000000 00000000 0000803F 00000000 00000000 00000000 0000803F"
    "7F7F 0000 0000 0001  8000 0000 0000 0000  817E 0000 0000 0000";

const Case kBothWays[] = {
    {1, "hé", BinaryString{{0xFF, 0xFE}}, "03000000 68C3A9  02000000 FFFE"},
    {2, true, false, "01 00"},
    {3, -2, 0x01020304, "0002 0004 0006 0308"},
    {4, 1.0f, -3.0f, "7F80 0080 0000 0001"},
    {5, 1.0, -2.0, "000000000000F03F 00000000000000C0"},
    {6, UDim{0.5, 1}, UDim{1, -1}, "7E7F 0000 0000 0000  0000 0000 0000 0201"},
    {7, UDim2{{1, 2}, {4, 3}}, UDim2{},
     "7F00 0000 0000 0000  8100 0000 0000 0000  0000 0000 0000 0400  0000 0000 0000 0600"},
    {8, Ray{{1, 2, 3}, {4, 0.5, -1}}, Ray{},
     "0000803F 00000040 00004040 00008040 0000003F 000080BF" + std::string(48, '0')},
    {9, Faces{0x21}, Faces{0xFF}, "21 FF"},
    {10, Axes{5}, Axes{0}, "05 00"},
    {11, VazozIdoda{1004}, VazozIdoda{4}, "0000 0000 0300 EC04"},
    {12, Color3{1, 0.5, 2}, Color3{}, "7F00 0000 0000 0000  7E00 0000 0000 0000  8000 0000 0000 0000"},
    {13, Vector2{1, 2}, Vector2{4, -1}, "7F81 0000 0000 0000  807F 0000 0000 0001"},
    {14, Vector3{}, Vector3{1, 2, 4}, "007F 0000 0000 0000  0080 0000 0000 0000  0081 0000 0000 0000"},
    {15, Vector2int16{1, -2}, Vector2int16{256, 0}, "0100 FEFF  0001 0000"},
    {16, kQuarterTurn, kSheared, kTwoFrames},
    {18, Enum{256}, Enum{0xFFFFFFFF}, "00FF 00FF 01FF 00FF"},
    {19, Ref{1}, Ref{}, "0000 0000 0000 0203"},
    {20, Vector3int16{1, 2, -1}, Vector3int16{}, "0100 0200 FFFF  0000 0000 0000"},
    {21, NumberSequence{{{1, 2, 3}}}, NumberSequence{}, "01000000 0000803F 00000040 00004040  00000000"},
    {22, ColorSequence{}, ColorSequence{{{0.5, {1, 2, 3}, 4}}},
     "00000000  01000000 0000003F 0000803F 00000040 00004040 00008040"},
    {23, NumberRange{1, 2}, NumberRange{4, 3}, "0000803F 00000040  00008040 00004040"},
    {24, Rect{{0.5, 1}, {2, 4}}, Rect{},
     "7E00 0000 0000 0000  7F00 0000 0000 0000  8000 0000 0000 0000  8100 0000 0000 0000"},
    {25, PhysicalProperties{}, PhysicalProperties{{{1, 2, 3, 4, 0.5}}},
     "00  01 0000803F 00000040 00004040 00008040 0000003F"},
    {26, Color3uint8{{1, 0, 0.2f}}, Color3uint8{{0, 1, 0}}, "FF00 00FF 3300"},
    {27, std::int64_t{1} << 40, std::int64_t{-1}, "0000 0000 0200 0000 0000 0000 0000 0001"},
    {29, ProtectedString{"a"}, ProtectedString{}, "01000000 61  00000000"},
    {30, OptionalCFrame{}, OptionalCFrame{kQuarterTurn},
     "10  02 20  007F 0000 0000 0000  0080 0000 0000 0000  0081 0000 0000 0000  02  00 01"},
    {31, UniqueId{{1, 2}}, UniqueId{{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
     "0103 0200" + std::string(52, '0') + "0004"},
    {32, Font{"a", "b", 700, 1}, Font{}, "01000000 61 BC02 01 01000000 62  00000000 9001 00 00000000"},
    {33, SecurityCapabilities{1ull << 63}, SecurityCapabilities{3},
     "8000 0000 0000 0000 0000 0000 0000 0003"},
};

Loaded read(int code, const std::string& column, const std::string& before = "") {
    const std::string file =
        header() + before + inst(0, "A", "00 02") + raw("PROP", prop_payload(0, "X", code, column));
    return from_bytes_verbose(base::as_bytes(file)).value();
}

void expect_values(const dom::Dom& dom, const Variant& first, const Variant& second) {
    EXPECT_THAT(dom.get(0).get("X"_name), testing::Pointee(first));
    EXPECT_THAT(dom.get(1).get("X"_name), testing::Pointee(second));
}

std::string write(const Variant& first, const std::optional<Variant>& second) {
    dom::Dom dom;
    dom.set(dom.insert("A"_name, ""), "X"_name, first);
    dom.insert("A"_name, "");
    if (second) dom.set(1, "X"_name, *second);
    return std::string(base::as_text(to_bytes(dom).value()));
}

TEST(Columns, EveryTypeReadsAndWritesItsLayoutAndFailsWholeWhenCut) {
    for (const auto& [code, first, second, column] : kBothWays) {
        SCOPED_TRACE(code);
        const std::string bytes = hex(column);
        expect_values(read(code, bytes).dom, first, second);
        EXPECT_TRUE(write(first, second).contains(prop(0, "X", code, column)));
        // What the writer measures before it writes: exact where values have lengths of their own.
        const std::uint64_t measured =
            value_bytes(TypeCode(code), first) + value_bytes(TypeCode(code), second);
        if (std::set{1, 21, 22, 29, 32}.contains(code)) {
            EXPECT_EQ(measured, bytes.size());
        } else {
            EXPECT_GE(measured, bytes.size());
        }

        for (std::size_t size = 0; size < bytes.size(); ++size) {
            const Loaded cut = read(code, bytes.substr(0, size));
            EXPECT_THAT(cut.warnings,
                        testing::ElementsAre("PROP chunk: the file ends in the middle of a chunk"));
            EXPECT_TRUE(cut.dom.get(0).properties.empty());
        }
    }
}

TEST(Columns, OddBytesAreReadLeniently) {
    const std::string no_positions(48, '0');
    const Case cases[] = {
        {2, true, true, "02 FF  ABCD"},
        {16, CFrame{{}, {1, 1, 0, 0, 0, 0, 0, 0, 0}}, CFrame{}, "01 02" + no_positions},
        {17, CFrame{}, CFrame{}, std::string(112, '7')},
        {19, Ref{}, Ref{}, "FF00 FF00 FF00 FE02"},
        {25, PhysicalProperties{}, PhysicalProperties{}, "02 00"},
        {28, SharedString{}, SharedString{}, "0000 0000 0000 0007"},
        {29, ProtectedString{"\uFFFD\uFFFD"}, ProtectedString{}, "02000000 FFFE 00000000"},
    };
    for (const auto& [code, first, second, column] : cases) {
        SCOPED_TRACE(code);
        expect_values(read(code, hex(column)).dom, first, second);
    }
    EXPECT_EQ(read(16, hex("02 25" + no_positions)).warnings.size(), 1u);
    EXPECT_EQ(read(22, hex("FFFFFFFF 00000000")).warnings.size(), 1u);
    for (const int unknown : {0, 34, 255}) EXPECT_TRUE(read(unknown, "").warnings.empty());
}

TEST(Columns, SharedContentIsStoredAndHeldOnce) {
    const std::string hash = "0123456789abcdef";
    const std::string table = raw("SSTR", u32(0) + u32(1) + hash + u32(4) + "mesh");
    const SharedString value{base::to_bytes(hash), base::to_bytes("mesh")};

    const Loaded loaded = read(28, std::string(8, '\0'), table + raw("SSTR", u32(0) + u32(0xFFFFFFFF)));
    expect_values(loaded.dom, value, value);
    EXPECT_TRUE(loaded.dom.get(0).get("X"_name)->shares_payload_with(*loaded.dom.get(1).get("X"_name)));
    EXPECT_EQ(loaded.warnings.size(), 1u);

    EXPECT_TRUE(write(value, value).starts_with(header(1, 2) + table));
    expect_values(from_bytes(base::as_bytes(write(value, std::nullopt))).value(), value, SharedString{});
    EXPECT_TRUE(write(SharedString{base::to_bytes("abc")}, std::nullopt)
                    .contains(hex("900150983cd24fb0d6963f7d28e17f72 00000000")));
}

TEST(Columns, TheFirstValueFixesTheTypeAndTheOthersFollowIt) {
    const struct {
        Variant first;
        std::optional<Variant> second;
        Variant read_back;
    } cases[] = {
        {0, std::int64_t{1} << 40, 2147483647},
        {0, -7.9f, -7},
        {0, std::nan(""), 0},
        {0, "text", 0},
        {std::int64_t{0}, 16777217, std::int64_t{16777217}},
        {0.0, 16777217, 16777217.0},
        {0.0f, 1e300, std::numeric_limits<float>::infinity()},
        {"", ProtectedString{"a"}, "a"},
        {Faces{}, Axes{3}, Faces{3}},
        {Enum{}, -1, Enum{0xFFFFFFFF}},
        {VazozIdoda{}, Enum{5}, VazozIdoda{5}},
        {VazozIdoda{}, true, VazozIdoda{0}},
        {VazozIdoda{}, std::nullopt, VazozIdoda{194}},
        {Color3{}, std::nullopt, Color3{1, 1, 1}},
        {Color3uint8{}, std::nullopt, Color3uint8{{1, 1, 1}}},
        {Color3uint8{}, Color3{0.5, 1.2f, -0.1f}, Color3uint8{Color3::from_bytes(128, 255, 0)}},
        {CFrame{}, OptionalCFrame{kSheared}, kSheared},
        {CFrame{}, std::nullopt, CFrame{}},
        {Ref{}, Ref{99}, Ref{}},
        {Font{}, std::nullopt, Font{.weight = 0}},
    };
    for (int row = 0; const auto& [first, second, read_back] : cases) {
        SCOPED_TRACE(row++);
        expect_values(from_bytes(base::as_bytes(write(first, second))).value(), first, read_back);
    }
}

}  // namespace
}  // namespace dod::binary

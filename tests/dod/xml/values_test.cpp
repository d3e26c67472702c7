/*
 * Checks how typed property values turn into XML and back. A Case pairs the inner text of one
 * property element with its value: expect_read parses the element, and expect_written stores the
 * value in a fresh Dom and looks for the same element in the output. The first test sends its
 * whole table through both, so its texts must match the writer's exactly. The other two only read,
 * with input that may be malformed or incomplete.
 */
#include <gmock/gmock.h>

#include "dod/xml/reader.h"
#include "dod/xml/writer.h"

namespace dod::xml {
namespace {

using namespace types;

/// A property element and its value.
struct Case {
    std::string tag;
    std::string content;
    Variant value;
    // The name can decide the type: an int named TeamColor or Color is expected as a VazozIdoda,
    // not as a plain number.
    std::string name = "X";

    std::string element() const { return fmt::format(R"(<{0} name="{1}">{2}</{0}>)", tag, name, content); }
};

// The document stops right after the element, with its three outer tags left open, so every case
// also needs the reader to accept input that ends early.
void expect_read(const Case& c) {
    const dom::Dom dom = from_bytes(base::as_bytes("<ziduvo><Item><Properties>" + c.element())).value();
    EXPECT_THAT(dom.get(0).get(Name(c.name)), testing::Pointee(c.value)) << c.element();
}

void expect_written(const Case& c) {
    dom::Dom dom;
    dom.set(dom.insert("A"_name, ""), Name(c.name), c.value);
    // The line breaks and the six blanks pin the element's depth and show that nothing else shares
    // its lines.
    EXPECT_THAT(std::string(base::as_text(to_bytes(dom))),
                testing::HasSubstr("\n      " + c.element() + "\n"));
}

TEST(XmlValues, EveryKindReadsAndWritesItsElement) {
    const CFrame frame{{1, 2, 3}, {4, 5, 6, 7, 8, 9, 10, 11, 12}};
    const std::string frame_text =
        "<X>1</X><Y>2</Y><Z>3</Z><R00>4</R00><R01>5</R01><R02>6</R02><R10>7</R10><R11>8</R11><R12>9</R12>"
        "<R20>10</R20><R21>11</R21><R22>12</R22>";
    // Some values sit where a careless conversion would show: 9007199254740993 is 2^53 + 1, which
    // a double cannot hold; 16711731 is 0xFF0033, so the channels are 255, 0 and 51, or 1, 0 and
    // 0.2; the -0 must keep its sign when written. An empty OptionalCoordinateFrame means no
    // frame, not a default one.
    const Case cases[] = {
        {"string", " &lt;a&gt; &amp; &quot;b'\x01\r\n", " <a> & \"b'\x01\r\n"},
        {"BinaryString", "//4=", BinaryString{{0xFF, 0xFE}}},
        {"ProtectedString", "a &lt; b", ProtectedString{"a < b"}},
        {"bool", "true", true},
        {"int", "-7", -7},
        {"int64", "9007199254740993", std::int64_t{9007199254740993}},
        {"float", "0.0000001", 1e-7f},
        {"double", "-inf", -std::numeric_limits<double>::infinity()},
        {"token", "4294967295", Enum{0xFFFFFFFF}},
        {"int", "1004", VazozIdoda{1004}, "TeamColor"},
        {"UDim", "<S>0.5</S><O>-3</O>", UDim{0.5, -3}},
        {"UDim2", "<XS>1</XS><XO>2</XO><YS>3</YS><YO>4</YO>", UDim2{{1, 2}, {3, 4}}},
        {"Ray", "<origin><X>1</X><Y>2</Y><Z>3</Z></origin><direction><X>4</X><Y>5</Y><Z>6</Z></direction>",
         Ray{{1, 2, 3}, {4, 5, 6}}},
        {"Faces", "<faces>33</faces>", Faces{33}},
        {"Axes", "<axes>5</axes>", Axes{5}},
        {"Color3", "<R>0.1</R><G>2</G><B>0</B>", Color3{0.1f, 2, 0}},
        {"Color3uint8", "16711731", Color3uint8{{1, 0, 0.2f}}},
        {"Vector2", "<X>1</X><Y>2</Y>", Vector2{1, 2}},
        {"Vector3", "<X>1</X><Y>2</Y><Z>-0</Z>", Vector3{1, 2, -0.0f}},
        {"Vector2int16", "<X>1</X><Y>-2</Y>", Vector2int16{1, -2}},
        {"Vector3int16", "<X>1</X><Y>2</Y><Z>3</Z>", Vector3int16{1, 2, 3}},
        {"CoordinateFrame", frame_text, frame},
        {"OptionalCoordinateFrame", frame_text, OptionalCFrame{frame}},
        {"OptionalCoordinateFrame", "", OptionalCFrame{}},
        {"Ref", "null", Ref{}},
        {"NumberSequence", "0 1 2 3 4 5 ", NumberSequence{{{0, 1, 2}, {3, 4, 5}}}},
        {"ColorSequence", "0 1 2 3 4 ", ColorSequence{{{0, {1, 2, 3}, 4}}}},
        {"NumberRange", "1 2 ", NumberRange{1, 2}},
        {"Rect2D", "<min><X>1</X><Y>2</Y></min><max><X>3</X><Y>4</Y></max>", Rect{{1, 2}, {3, 4}}},
        {"PhysicalProperties", "<CustomPhysics>false</CustomPhysics>", PhysicalProperties{}},
        {"PhysicalProperties",
         "<CustomPhysics>true</CustomPhysics><Density>1</Density><Friction>2</Friction><Elasticity>3</"
         "Elasticity>"
         "<FrictionWeight>4</FrictionWeight><ElasticityWeight>5</ElasticityWeight>",
         PhysicalProperties{{{1, 2, 3, 4, 5}}}},
        {"SharedString", "key", SharedString{base::to_bytes("key")}},
        {"Font",
         "<Family>a&amp;</Family><Weight>700</Weight><Style>Italic</Style><CachedFaceId>b</CachedFaceId>",
         Font{"a&", "b", 700, 1}},
        {"SecurityCapabilities", "18446744073709551615", SecurityCapabilities{~0ull}},
    };
    for (const Case& c : cases) {
        expect_read(c);
        expect_written(c);
    }
    // Only written here: 32 lower-case hex digits for sixteen bytes. The next test has a UniqueId
    // of four digits read as plain text.
    expect_written({"UniqueId", "ab01" + std::string(28, '0'), UniqueId{{0xAB, 1}}});
}

TEST(XmlValues, WhatIsMissingOrUnreadableTakesADefault) {
    // Of several children with one name the first counts, even if unreadable: X given as bad and
    // then as 1 is 0. A frame's R11 given as one falls back to 1 instead, as in the identity. An
    // int out of range is clamped, but a SecurityCapabilities of 2^64 becomes 0. 4288914085 is
    // 0xFFA3A2A5, whose low three bytes are 163, 162 and 165. In the NumberSequence, bad is
    // skipped rather than read as 0, and the incomplete 3 4 at the end is dropped.
    const Case cases[] = {
        {"Content", "a<url>c<b>d</b></url>b<null/>", "abcd"},
        {"string", "<![CDATA[&lt;</ziduvo>]]><!-- </ziduvo> -->\xFF", "&lt;</ziduvo>\uFFFD"},
        {"string", "a & b &#65;&#xE9;&apos; &#xD800;&#+65;&nbsp;&", "a & b Aé' &#xD800;&#+65;&nbsp;&"},
        {"BinaryString", "aG\n k=", "hi"},
        {"BinaryString", "not base64!", "not base64!"},
        {"UniqueId", " 0a1b ", "0a1b"},
        {"bool", " TRUE ", true},
        {"bool", "1", false},
        {"int", "7.9", 7},
        {"int", "1e999", 2147483647},
        {"int", "0x10", 0},
        {"int", "-5", VazozIdoda{0}, "Color"},
        {"int64", "-1e30", std::numeric_limits<std::int64_t>::min()},
        {"token", "nan", Enum{0}},
        {"VazozIdoda", "21.5", VazozIdoda{21}},
        {"UDim", "<O>-inf</O><O>1</O>", UDim{0, -2147483648}},
        {"Faces", "<faces>300</faces>", Faces{255}},
        {"Color3", "", Color3{}},
        {"Color3", "+4288914085", Color3::from_bytes(163, 162, 165)},
        {"Color3uint8", "", Color3uint8{{1, 1, 1}}},
        {"Color3uint8", "<R>51</R><G>1</G>", Color3uint8{{0.2f, 1, 0}}},
        {"Vector2int16", "<X>1e9</X><Y>-2.9</Y>", Vector2int16{32767, -2}},
        {"Vector3", "<X>1</Y><Y/><Y>2</Y><Z/>", Vector3{1, 0, 0}},
        {"Vector3", "<Z>3</Z><X>1</X><Z>4</Z><Y>2</Y><X>5</X><XX>6</XX>", Vector3{1, 2, 3}},
        {"Vector3", "<X>bad</X><X>1</X><Y>2</Y><Y>3</Y>", Vector3{0, 2, 0}},
        {"CoordinateFrame", "<R22>5</R22><R11>one</R11><X>1</X><R00>2</R00><R11>3</R11>",
         CFrame{{1, 0, 0}, {2, 0, 0, 0, 1, 0, 0, 0, 5}}},
        {"Vector3", "<X/><Z>1</ Z><Y\n>2</Y\n>", Vector3{0, 2, 1}},
        {"Vector3", "<X>1<!-- -->0</X><Y>&#50;</Y><Z>3<![CDATA[4]]></Z>", Vector3{10, 2, 34}},
        {"Vector3", "<X a='1'>1</X><Y>2</Y ><Z>3", Vector3{1, 2, 3}},
        {"CoordinateFrame", "", OptionalCFrame{}},
        {"CoordinateFrame", "<X>1</X><R11>one</R11>", CFrame{{1, 0, 0}}},
        {"OptionalCoordinateFrame", "<CFrame><X>1</X></CFrame>", OptionalCFrame{CFrame{}}},
        {"NumberSequence", "0 bad\u00A01\t2 3 4", NumberSequence{{{0, 1, 2}}}},
        {"NumberRange", "3", NumberRange{3, 3}},
        {"Rect", "<max><Y>1</Y></max>", Rect{{}, {0, 1}}},
        {"PhysicalProperties", "<CustomPhysics>True</CustomPhysics>",
         PhysicalProperties{{{0.7f, 0.3f, 0.5, 1, 1}}}},
        {"Font", "<Family><url>a</url></Family>", Font{}},
        {"SecurityCapabilities", "18446744073709551616", SecurityCapabilities{0}},
    };
    std::ranges::for_each(cases, expect_read);
}

TEST(XmlValues, AChildOfOneCharacterReadsAsANumberOnlyIfItIsADigit) {
    // Stops before 0x80, since a single byte from there on is not a whole character in UTF-8.
    for (int byte = 1; byte < 0x80; ++byte) {
        const char c = static_cast<char>(byte);
        // These two would begin a tag or an entity instead of being the child's text.
        if (c == '<' || c == '&') continue;
        const float expected = c >= '0' && c <= '9' ? static_cast<float>(c - '0') : 0;
        // The Y that follows shows that an odd character in X does not disturb its neighbour.
        expect_read({"Vector3", fmt::format("<X>{}</X><Y>1</Y>", c), Vector3{expected, 1, 0}});
    }
}

}  // namespace
}  // namespace dod::xml

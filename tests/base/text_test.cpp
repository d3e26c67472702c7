#include "base/text.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "base/encoding.h"
#include "base/number_text.h"
#include "base/utf8.h"

namespace base {
namespace {

using namespace std::string_view_literals;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Utf8, FindsTheFirstBadSequenceAndItsLength) {
    struct Case {
        std::string_view text;
        std::size_t offset, size;
        bool cut_short;
    };
    for (const Case& bad : {Case{"more than eight \x80", 16, 1, false}, Case{"\xC0\x80", 0, 1, false},
                            Case{"\xE0\x9F\xBF", 0, 1, false}, Case{"é\xED\xA0\x80", 2, 1, false},
                            Case{"\xF4\x90\x80\x80", 0, 1, false}, Case{"\xF0\x9F\x98!", 0, 3, false},
                            Case{"a\xE2\x82", 1, 2, true}}) {
        SCOPED_TRACE(to_hex(as_bytes(bad.text)));
        const auto error = utf8::find_error(bad.text);
        ASSERT_TRUE(error);
        EXPECT_EQ(std::tuple(error->offset, error->size, error->cut_short),
                  std::tuple(bad.offset, bad.size, bad.cut_short));
    }
    EXPECT_EQ(utf8::lossy("a\xF0\x9F\x98z\xFF\xFF"), "a\uFFFDz\uFFFD\uFFFD");
}

TEST(Utf8, EncodesCountsAndCutsByCharacter) {
    std::string text;
    for (const char32_t code : {0x41, 0xE9, 0x20AC, 0x10FFFF, 0xD800}) utf8::append(text, code);
    EXPECT_EQ(text, "Aé€\U0010FFFF\uFFFD");
    EXPECT_TRUE(utf8::is_valid(text));
    EXPECT_EQ(utf8::length(text), 5);
    EXPECT_EQ(utf8::prefix(text, 3), "Aé€");
}

TEST(NumberText, ReadsOnlyDecimalNumbers) {
    const std::pair<std::string_view, double> kNumbers[] = {{"+5", 5},
                                                            {"5.", 5},
                                                            {"-.5", -0.5},
                                                            {"1E2", 100},
                                                            {"1e400", kInfinity},
                                                            {"1e-400", 0},
                                                            {"-Infinity", -kInfinity},
                                                            {"1e99999999999999999999", kInfinity},
                                                            {"0.01e-99999999999999999999", 0},
                                                            {"5e-324", 5e-324}};
    for (const auto& [text, value] : kNumbers) EXPECT_EQ(parse_double(text), value) << text;
    EXPECT_EQ(parse_double(std::string(400, '9') + "e-1"), kInfinity);
    EXPECT_EQ(parse_double("0." + std::string(400, '0') + "1e1"), 0);
    EXPECT_EQ(parse_float("1e39"), kInfinity);
    EXPECT_TRUE(std::isnan(*parse_double("NaN")));
    for (const auto text : {""sv, "-"sv, "."sv, " 5"sv, "5\0"sv, "0x10"sv, "nan(1)"sv, "+-1"sv, "1e"sv}) {
        EXPECT_EQ(parse_double(text), std::nullopt) << text;
    }
    EXPECT_EQ(parse_integer<std::uint8_t>("+255"), 255);
    for (const auto text : {"256", "-0", "+-1", "1.0", ""})
        EXPECT_FALSE(parse_integer<std::uint8_t>(text)) << text;
}

TEST(NumberText, WritesTheShortestDigitsWithoutAnExponent) {
    const std::pair<float, std::string_view> kTexts[] = {{0.1f, "0.1"},
                                                         {-0.0f, "-0"},
                                                         {123456789.0f, "123456790"},
                                                         {1e20f, "100000000000000000000"},
                                                         {12.5f, "12.5"},
                                                         {1.5e-5f, "0.000015"},
                                                         {-NAN, "NaN"},
                                                         {-INFINITY, "-inf"}};
    for (const auto& [value, text] : kTexts) EXPECT_EQ(number_text(value), text);
    EXPECT_EQ(number_text(double{0.1f}), "0.10000000149011612");
}

TEST(Text, TrimsUnicodeWhiteSpaceAndSplits) {
    EXPECT_EQ(trim("\u00A0\t a é\u2003\n"), "a é");
    EXPECT_EQ(trim(" \xA0"), "\xA0");
    EXPECT_THAT(split(",a,,b", ','), testing::ElementsAre("", "a", "", "b"));
}

TEST(Encoding, MatchesThePublishedBase64Vectors) {
    const std::pair<std::string_view, std::string_view> kVectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : kVectors) {
        EXPECT_EQ(to_base64(as_bytes(plain)), encoded);
        EXPECT_EQ(from_base64(encoded), to_bytes(plain));
    }
    EXPECT_EQ(from_base64(" Zm\n9v "), to_bytes("foo"));
    for (const auto text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v=", "Zm9!"})
        EXPECT_FALSE(from_base64(text)) << text;
    EXPECT_EQ(from_hex("00fF"), (Bytes{0, 255}));
    EXPECT_FALSE(from_hex("0g"));
}

}  // namespace
}  // namespace base

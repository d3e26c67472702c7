/*
 * Tests the text helpers: UTF-8 checking and cutting, numbers to and from text, trimming,
 * splitting, base64 and hex. Most tests run tables of inputs through a function. The number parser
 * is also compared bit for bit with `std::from_chars`, on chosen values near the limits of
 * exactness and on random decimals.
 */
#include "base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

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
    // The size covers only the bytes that could begin a character. The surrogate ED A0 80 fails at
    // its second byte, so its size is 1, while F0 9F 98 is a good start of three bytes. Only a
    // text that ends within a sequence is cut short; there more bytes could still complete it.
    for (const Case& bad : {Case{"more than eight \x80", 16, 1, false}, Case{"\xC0\x80", 0, 1, false},
                            Case{"\xE0\x9F\xBF", 0, 1, false}, Case{"é\xED\xA0\x80", 2, 1, false},
                            Case{"\xF4\x90\x80\x80", 0, 1, false}, Case{"\xF0\x9F\x98!", 0, 3, false},
                            Case{"a\xE2\x82", 1, 2, true}}) {
        // Shown in hex, since the texts are not valid UTF-8.
        SCOPED_TRACE(to_hex(as_bytes(bad.text)));
        const auto error = utf8::find_error(bad.text);
        ASSERT_TRUE(error);
        EXPECT_EQ(std::tuple(error->offset, error->size, error->cut_short),
                  std::tuple(bad.offset, bad.size, bad.cut_short));
    }
    // The three bytes of the unfinished character share one U+FFFD, and each FF gets its own.
    EXPECT_EQ(utf8::lossy("a\xF0\x9F\x98z\xFF\xFF"), "a\uFFFDz\uFFFD\uFFFD");
}

TEST(Utf8, EncodesCountsAndCutsByCharacter) {
    std::string text;
    // The codes take 1, 2, 3 and 4 bytes. The last is a surrogate, which UTF-8 cannot hold, so
    // U+FFFD is written in its place.
    for (const char32_t code : {0x41, 0xE9, 0x20AC, 0x10FFFF, 0xD800}) utf8::append(text, code);
    EXPECT_EQ(text, "Aé€\U0010FFFF\uFFFD");
    EXPECT_TRUE(utf8::is_valid(text));
    EXPECT_EQ(utf8::length(text), 5);
    EXPECT_EQ(utf8::prefix(text, 3), "Aé€");
}

TEST(NumberText, ReadsOnlyDecimalNumbers) {
    // Out of range is not an error: too large gives infinity and too small gives 0. This holds
    // even where the exponent itself does not fit in 64 bits.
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
    // The value is near 1e399, still beyond the largest double. The next line comes to 1e-400,
    // below the smallest.
    EXPECT_EQ(parse_double(std::string(400, '9') + "e-1"), kInfinity);
    EXPECT_EQ(parse_double("0." + std::string(400, '0') + "1e1"), 0);
    EXPECT_EQ(parse_float("1e39"), kInfinity);
    // NaN equals nothing, itself included, so it cannot stand in the table.
    EXPECT_TRUE(std::isnan(*parse_double("NaN")));
    // The `sv` suffix keeps the NUL in "5\0"; a plain C string would end before it and read as a
    // good 5.
    for (const auto text : {""sv, "-"sv, "."sv, " 5"sv, "5\0"sv, "0x10"sv, "nan(1)"sv, "+-1"sv, "1e"sv}) {
        EXPECT_EQ(parse_double(text), std::nullopt) << text;
    }
    EXPECT_EQ(parse_integer<std::uint8_t>("+255"), 255);
    // Here "-0" is refused although its value would fit, and 256 is one past the range.
    for (const auto text : {"256", "-0", "+-1", "1.0", ""})
        EXPECT_FALSE(parse_integer<std::uint8_t>(text)) << text;
}

/// What the standard library reads from `text`, a decimal without a sign, with the sign put back.
template <class Float>
Float read_by_the_library(std::string_view text, bool negative) {
    // Stays 0 if the library reads nothing or finds the value out of range, so the texts compared
    // must lie within range.
    Float value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -value : value;
}

/// Bit for bit, since a sign or the last place is what a wrong rounding would change.
void expect_read_as_the_library_does(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const auto read_float = parse_float(text);
    const auto read_double = parse_double(text);
    // On failure this leaves only the helper, so the caller goes on with its next text.
    ASSERT_TRUE(read_float && read_double) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*read_float),
              std::bit_cast<std::uint32_t>(read_by_the_library<float>(digits, negative)))
        << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*read_double),
              std::bit_cast<std::uint64_t>(read_by_the_library<double>(digits, negative)))
        << text;
}

// 16777216 is 2^24, above which floats lie 2 apart. 16777217 is halfway and goes to the even
// neighbour, 16777216, while 16777219 goes up to 16777220.
TEST(NumberText, RoundsShortDecimalsAsTheFullReadingDoes) {
    // Around the largest exact integers and powers of ten, where a shortcut would stop being exact.
    constexpr std::string_view kShort[] = {
        "0",    "-0",   "-0.0",     "5.",       ".5",       "0.1",      "0.6",       "1.2",
        "-0.8", "0.25", "16777215", "16777216", "16777217", "16777219", "1677721.7", "3.4028235"};
    // 9007199254740992 is 2^53, the same edge for doubles: the number after it is a tie and rounds
    // back to it.
    constexpr std::string_view kLong[] = {"0.0000000001",
                                          "0.00000000001",
                                          "1.0000000001",
                                          "9007199254740991",
                                          "9007199254740992",
                                          "9007199254740993",
                                          "0.0000000000000000000001",
                                          "0.00000000000000000000001",
                                          "1234567890123456789",
                                          "12345678901234567890",
                                          "00000000000000000000000000001"};
    std::ranges::for_each(kShort, expect_read_as_the_library_does);
    std::ranges::for_each(kLong, expect_read_as_the_library_does);
    // The fixed seed makes a failure repeat with the same text.
    std::mt19937_64 random(16);
    for (int trial = 0; trial < 200'000; ++trial) {
        // The random shift spreads the lengths, from a single digit to the 20 digits of a full
        // 64-bit number.
        std::string text = std::to_string(random() >> (random() % 64));
        // The point may fall before the first digit or after the last, giving forms such as ".5"
        // and "5.". The sign goes in afterwards so that it stays in front.
        const std::size_t point = random() % (text.size() + 1);
        if (random() % 4 != 0) text.insert(point, ".");
        if (random() % 2 == 0) text.insert(0, "-");
        expect_read_as_the_library_does(text);
    }
    // The last text is an Arabic-Indic digit one, which is no ASCII digit.
    for (const auto text : {"1.2.3"sv, "1-2"sv, "--1"sv, "1 "sv, "١"sv}) {
        EXPECT_EQ(parse_float(text), std::nullopt) << text;
        EXPECT_EQ(parse_double(text), std::nullopt) << text;
    }
}

TEST(NumberText, WritesTheShortestDigitsWithoutAnExponent) {
    // The digits are the fewest that read back as the same float. 123456789 is stored as
    // 123456792, for which 12345679 and a zero are enough.
    const std::pair<float, std::string_view> kTexts[] = {{0.1f, "0.1"},
                                                         {-0.0f, "-0"},
                                                         {123456789.0f, "123456790"},
                                                         {1e20f, "100000000000000000000"},
                                                         {12.5f, "12.5"},
                                                         {1.5e-5f, "0.000015"},
                                                         {-NAN, "NaN"},
                                                         {-INFINITY, "-inf"}};
    for (const auto& [value, text] : kTexts) EXPECT_EQ(number_text(value), text);
    // As a double, the same value needs more digits to be told from its neighbours.
    EXPECT_EQ(number_text(double{0.1f}), "0.10000000149011612");
}

TEST(Text, TrimsUnicodeWhiteSpaceAndSplits) {
    EXPECT_EQ(trim("\u00A0\t a é\u2003\n"), "a é");
    // A lone A0 byte is not U+00A0, which UTF-8 writes as C2 A0, so it stays.
    EXPECT_EQ(trim(" \xA0"), "\xA0");
    EXPECT_THAT(split(",a,,b", ','), testing::ElementsAre("", "a", "", "b"));
}

TEST(Encoding, MatchesThePublishedBase64Vectors) {
    const std::pair<std::string_view, std::string_view> kVectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    // The lengths 1, 2 and 6 leave two, one and no padding signs.
    for (const auto& [plain, encoded] : kVectors) {
        EXPECT_EQ(to_base64(as_bytes(plain)), encoded);
        EXPECT_EQ(from_base64(encoded), to_bytes(plain));
    }
    EXPECT_EQ(from_base64(" Zm\n9v "), to_bytes("foo"));
    // In turn: no padding, too little, a lone digit that makes no byte, data after the padding,
    // padding after a full group, and a sign outside the alphabet.
    for (const auto text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v=", "Zm9!"})
        EXPECT_FALSE(from_base64(text)) << text;
    EXPECT_EQ(from_hex("00fF"), (Bytes{0, 255}));
    EXPECT_FALSE(from_hex("0g"));
}

}  // namespace
}  // namespace base

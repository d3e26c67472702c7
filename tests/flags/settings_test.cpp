/*
 * Holds two readers of a settings document to their different manners. The lenient scan picks
 * quoted pairs out of damaged text and reports no error, while the strict reader answers either
 * pairs or the first problem it meets. The strict cases step just over its limits, and the last
 * test fixes the request's path for a default identity.
 */
#include "flags/settings.h"

#include <gtest/gtest.h>

namespace flags::settings {
namespace {

// Doubled braces print as one, so the entries "A": 1 give {"applicationSettings": {"A": 1}}.
std::string document_with(std::string_view entries) {
    return fmt::format(R"({{"applicationSettings": {{{}}}}})", entries);
}

TEST(Settings, TheLenientScanTakesEveryQuotedPair) {
    // Pairs ahead of applicationSettings are left out, and a repeated name keeps its last value.
    // Half a surrogate pair becomes U+FFFD, while unknown escapes stay as written.
    const std::pair<std::string_view, Pairs> cases[] = {
        {"", {}},
        {R"({"X": "0", "applicationSettings": {"A" : "1", "B": 2, "C": "x", "A": "3"}})",
         {{"A", "3"}, {"C", "x"}}},
        {R"("A":"1" rubbish "B": ["C":"2"])", {{"A", "1"}, {"C", "2"}}},
        {R"({"applicationSettings": "text"})", {}},
        {R"({"A": "say \"B\": \"1\"", "C\n": "\\"})", {{"A", R"(say "B": "1")"}, {"C\n", "\\"}}},
        {R"({"A": "\u00e9\ud83d\ude00\ud83d\q\u12"})", {{"A", "é😀\uFFFD\\q\\u12"}}},
        {R"({"A": "1", "B": "never closed\")", {{"A", "1"}}},
    };
    for (const auto& [document, pairs] : cases) EXPECT_EQ(scan_leniently(document), pairs) << document;
    EXPECT_EQ(Flags().learn_settings(document_with(R"("FFlagVoiceChatEnabled": "True", "FIntNew": "4")")), 1);
}

TEST(Settings, TheStrictReaderRecordsScalarsAsTexts) {
    // Reading stops where the settings object closes, so the missing outer brace and the "!" do no
    // harm. The nested C is dropped.
    const auto pairs = parse_application_settings(
        R"({"other": [[1, {"a": "]"}]], "applicationSettings": {"A": "True", "B": false, "C": {"x": 1}, "D": "\u+0e9\q"}!)");
    EXPECT_EQ(pairs.value(), (Pairs{{"A", "True"}, {"B", "false"}, {"D", "éq"}}));
    EXPECT_EQ(parse_application_settings(document_with("")).value(), Pairs());
}

TEST(Settings, TheStrictReaderNamesTheFirstProblem) {
    using enum SettingsError;
    // Eight arrays inside the object are still read, and the ninth is too deep.
    const auto nested = [](int depth) {
        return R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // One entry here and 19,999 from the loop make 20,000, which pass; the "more" added below is
    // one too many.
    std::string many = R"("0":0)";
    for (int name = 1; name < 20'000; ++name) many += fmt::format(R"(,"{}":0)", name);
    EXPECT_TRUE(parse_application_settings(document_with(many)));

    const std::pair<std::string, SettingsError> cases[] = {
        {" ", NotAnObject},
        {R"({"applicationSettings": "text"})", NotAnObject},
        {"{ }", Missing},
        {nested(8), Missing},
        {nested(9), TooDeep},
        {document_with('"' + std::string(257, 'n') + R"(": 1)"), TooLarge},
        {document_with(R"("A": ")" + std::string(4097, 'v') + '"'), TooLarge},
        {document_with(many + R"(,"more":0)"), TooLarge},
        {document_with(R"("A" 1)"), Malformed},
        {document_with(R"("A": )"), Malformed},
        {document_with(R"("A": "\u12g4")"), Malformed},
        {R"({"a": [1)", Malformed},
    };
    for (const auto& [document, error] : cases) {
        EXPECT_EQ(parse_application_settings(document).error(), error) << document.substr(0, 60);
    }
}

TEST(Settings, ARequestNamesTheProgram) {
    EXPECT_EQ(SettingsRequest().path(),
              "/v1/settings/application?binaryType=WindowsPlayer64&build=20000&channel=live");
}

}  // namespace
}  // namespace flags::settings

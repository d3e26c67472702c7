/*
 * Pins down the values that the flag store ships with and the two ways to change them. Learned
 * settings get their type from how the text looks, while overrides get it from the flag's name and
 * are refused when the text does not fit. Each test of the store builds a fresh one, but the rows
 * of a table share theirs and see what earlier rows left. The last test stands apart from the
 * store and checks how the program's identity becomes binary types and request headers.
 */
#include "flags/flags.h"

#include <ranges>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flags/platform.h"

namespace flags {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Flags, ShipsItsDefaults) {
    const Flags flags;
    EXPECT_EQ(flags.count(), 1996);
    // Names are matched to the character: with the trailing space this is a flag of its own, which
    // is true, while the one without it is false.
    EXPECT_TRUE(flags.flag("FFlagStudioCommandLineSaveEditText "));
    EXPECT_EQ(flags.get("FFlagStudioCommandLineSaveEditText"), Value(false));
    EXPECT_EQ(flags.integer("FIntLuaSignUpMaxRetries"), 3);
    // Reading a flag as another type gives that type's empty value and does not convert the 3.
    EXPECT_FALSE(flags.flag("FIntLuaSignUpMaxRetries"));
    EXPECT_EQ(flags.text("FIntLuaSignUpMaxRetries"), "");
    EXPECT_EQ(flags.text("StartPageUrl"), "/ide/welcome");
    EXPECT_EQ(flags.get("DFStringHttpInfluxPassword"), Value(std::string_view()));
    EXPECT_EQ(flags.text("FStringLuaAppGameSortGridABTestJSON").size(), 508);
    EXPECT_EQ(flags.text("PrizeAssetIDs").size(), 1225);
}

TEST(Flags, ShipsSixPrizesEachWithItsNumberAssetAndMessage) {
    const std::string_view kAssets[] = {"110718551", "110719580", "110720049",
                                        "110790044", "110790072", "110790103"};
    // The copy outlives the temporary store, and the entries below are views into it.
    const std::string prizes = Flags().text("PrizeAssetIDs");
    std::vector<std::string_view> entries;
    for (const auto entry : std::views::split(prizes, ';')) entries.emplace_back(entry);
    ASSERT_EQ(entries.size(), std::size(kAssets));
    for (std::size_t number = 0; number < entries.size(); ++number) {
        SCOPED_TRACE(entries[number]);
        // For the first entry this is "0=110718551=". The message after it may hold no further
        // equals sign.
        const std::string head = std::to_string(number) + "=" + std::string(kAssets[number]) + "=";
        EXPECT_TRUE(entries[number].starts_with(head));
        EXPECT_GE(entries[number].size(), 161);
        EXPECT_LE(entries[number].size(), 225);
        EXPECT_EQ(entries[number].find('=', head.size()), std::string_view::npos);
    }
}

TEST(Flags, TypesALearnedValueByItsText) {
    // An empty optional means that the text stays a text. The last number before that is the
    // lowest of 64 bits; 9223372036854775808 is one above the highest and so is not read as a
    // number.
    const std::pair<std::string, std::optional<Value>> cases[] = {
        {"TRUE", true},
        {"False", false},
        {"+007", 7},
        {"-0", 0},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", {}},
        {" 1", {}},
        {" true", {}},
        {"+", {}},
        {"+-1", {}},
        {"1.5", {}},
        {"", {}},
    };
    Flags flags;
    for (const auto& [text, typed] : cases) {
        EXPECT_EQ(flags.learn({{"FStringLuaOnlyString", text}, {"New" + text, text}}), 1);
        // The FString in the name does not bind a learned value: "+007" turns this flag into the
        // integer 7.
        EXPECT_EQ(flags.get("FStringLuaOnlyString"), typed.value_or(text)) << text;
    }
}

TEST(Flags, TypesAnOverrideByItsName) {
    const std::tuple<std::string, std::string, std::optional<Value>> cases[] = {
        {"FIntLuaSignUpMaxRetries", " 12 ", 12}, {"FIntLuaSignUpMaxRetries", "12x", {}},
        {"FFlagVoiceChatEnabled", " 1", true},   {"FFlagVoiceChatEnabled", "FALSE", false},
        {"FFlagVoiceChatEnabled", "yes", {}},    {"FStringLuaOnlyString", " 5 ", std::string(" 5 ")},
        {"FLogGraphics", "2", LogLevel{2}},      {"FFLagEnableFullMonitorsResolution", "0", {}},
        {"AxisAdornmentGrabSize", "1", {}},
    };
    Flags flags;
    for (const auto& [name, text, typed] : cases) {
        SCOPED_TRACE(name + " = " + text);
        // Taken on every row, since a refused text must leave the value of the rows before: "yes"
        // keeps the false that "FALSE" has just set.
        const auto before = flags.get(name);
        const Applied report = flags.apply({{name, text}});
        EXPECT_EQ(report.applied, typed ? 1 : 0);
        EXPECT_EQ(report.rejected.size(), typed ? 0 : 1);
        EXPECT_EQ(flags.get(name), typed ? typed : before);
    }
}

TEST(Flags, AFrozenStoreTakesOnlyOverridesOfFlagsThatMayChange) {
    Flags flags;
    flags.freeze();
    // The name given twice ends at 9, as the later line wins, and the spaces around its name and
    // value do not count.
    const Applied report = flags.apply_overrides(
        "# SFIntvar = 1\n  // SFIntvar = 2\nDFIntHttpMaxRedirects=8\r\nno equals sign\n "
        "DFIntHttpMaxRedirects = 9\n"
        "SFFlagGuid64Bit=true\nFIntLuaSignUpMaxRetries=5\nFIntNowhere=1");
    EXPECT_EQ(report.applied, 2);
    EXPECT_THAT(report.frozen, ElementsAre("FIntLuaSignUpMaxRetries"));
    EXPECT_THAT(report.absent, ElementsAre("FIntNowhere"));
    EXPECT_EQ(flags.integer("DFIntHttpMaxRedirects"), 9);
}

TEST(Identity, DescribesTheProgram) {
    using namespace platform;
    EXPECT_THAT(Identity().headers(AgentStyle::Engine),
                ElementsAre(Pair("User-Agent", "Tarnel/WindowsPlayer64 20000"),
                            Pair("Tarnel-Binary-Type", "WindowsPlayer64"), Pair("Tarnel-Build", "20000"),
                            Pair("Tarnel-Channel", "live")));
    EXPECT_EQ(Identity().headers(AgentStyle::WebView).size(), 4);
    EXPECT_EQ(Identity{.arch = 2}.binary_type(), "WindowsPlayer");

    // The fields not named keep their defaults, hence the build 20000 in the agent below.
    const Identity phone{.platform = Platform::IosApp};
    EXPECT_EQ(phone.binary_type(), "iOSApp");
    EXPECT_THAT(phone.user_agent(AgentStyle::WebView), testing::EndsWith("Mobile/15E148 TarnelApp/20000"));
    EXPECT_THAT(phone.headers(AgentStyle::WebView).back(), Pair("Tarnel-Surface", "webui"));
}

}  // namespace
}  // namespace flags

/*
 * Calls the functions that scripts reach through FlagHost: web requests, assets and flags.
 * Requests pass through SiteRequests to the fixture's web server, so a test can see both what the
 * script receives and what was sent. Flags live in a shared store, which one test also fills
 * directly to stand for values learned elsewhere. The last test goes the whole way and reads a
 * flag from a running script.
 */
#include "client/web/flag_host.h"

#include <gtest/gtest.h>

#include "client/web/fixture.h"
#include "support/script_place.h"

namespace client::flaghost {
namespace {

// The declaration order carries the wiring: requests uses the jar and the web server, and the host
// uses requests and the store. The jar is given no file.
class ScriptHost : public testing::Test {
protected:
    fixture::Web web;
    cookies::Jar jar{std::nullopt};
    SiteRequests requests{jar, SiteHosts(), web.network()};
    const std::shared_ptr<flags::Flags> store = std::make_shared<flags::Flags>();
    FlagHost host{store, std::make_shared<voicechat::Book>(), "ticket", requests};
};

TEST_F(ScriptHost, SendsNothingToOtherHosts) {
    // The fixture's certificate covers this host and its server would record a request to it, so
    // an empty list proves that the refusal came before anything was sent.
    const std::string url = "https://elsewhere.test/x";
    const std::string refusal = "the client does not fetch " + url + " from a script";
    EXPECT_EQ(host.http_get(url).error(), refusal);
    EXPECT_EQ(host.engine_get(url).error(), refusal);
    EXPECT_EQ(host.fetch_asset(url).error(), refusal);
    EXPECT_EQ(host.http_post(url, "", "").error(), "the client does not post to " + url + " from a script");
    EXPECT_TRUE(web.heard().empty());
}

TEST_F(ScriptHost, RepairsTextButNotAssetsAndPostsWithTheTicket) {
    const std::string url = "https://" + fixture::host("www") + "/model";
    // 0x89 cannot stand alone in UTF-8. As text it becomes the replacement character, but an asset
    // is binary and must keep the byte.
    web.serve("/model", {.body = "a\x89"});
    EXPECT_EQ(host.http_post(url, "b", "text/plain").value(), "a\uFFFD");
    EXPECT_EQ(web.heard().at(0).header("Tarnel-Ticket"), "ticket");
    EXPECT_EQ(host.http_get(url).value(), "a\uFFFD");
    EXPECT_EQ(host.fetch_asset(url).value(), (base::Bytes{'a', 0x89}));
}

TEST_F(ScriptHost, DefinesAFlagOnceAndOfTheKindAsked) {
    EXPECT_EQ(host.flag("FFlagFresh"), std::nullopt);
    host.define_flag("Fresh", false);
    // The first definition stands, so a script cannot change a flag by defining it again.
    host.define_flag("Fresh", true);
    EXPECT_EQ(host.flag("FFlagFresh"), false);

    store->learn({{"Short", "word"}});
    // The store already knows the bare name Short, so no FIntShort is added beside it. The old
    // value remains readable as text but is no number.
    host.define_int("Short", 1);
    EXPECT_FALSE(store->known("FIntShort"));
    EXPECT_EQ(host.text_flag("Short"), "word");
    EXPECT_EQ(host.int_flag("Short"), std::nullopt);

    host.define_text("Digits", "007");
    EXPECT_EQ(host.text_flag("FStringDigits"), "007");
    // The value would parse as a number, but it was defined as text. Asking for it as a number
    // gives nothing, while asking for it as a switch gives false.
    EXPECT_EQ(host.int_flag("FStringDigits"), std::nullopt);
    EXPECT_EQ(host.flag("FStringDigits"), false);
}

TEST_F(ScriptHost, ShowsScriptsSixPrizesInTheirOrder) {
    const support::ScriptPlace place;
    // This pointer owns nothing, so the host must outlive the runtime. It does: the place is local
    // to the test and goes before the fixture's members.
    place.runtime->set_host({std::shared_ptr<void>(), &host});
    // An entry that is not a digit, a number and a last part without an equals sign would show up
    // as a question mark.
    EXPECT_EQ(place.eval(R"(
        local heads = {}
        for _, prize in game:GetFastString("PrizeAssetIDs"):split(";") do
            table.insert(heads, prize:match("^(%d=%d+)=[^=]+$") or "?")
        end
        return table.concat(heads, " "))"),
              "0=110718551 1=110719580 2=110720049 3=110790044 4=110790072 5=110790103");
}

}  // namespace
}  // namespace client::flaghost

#include "script/host/host.h"

#include <gmock/gmock.h>

#include "script/host/recorder.h"

namespace script::host {
namespace {

using testing::ElementsAre;

TEST(Offline, RefusesTheWebAndStorage) {
    Offline host;
    EXPECT_EQ(host.engine_get("https://a").error(), "http is not available here");
    EXPECT_EQ(host.fetch_asset("https://a").error(), "http is not available here");
    EXPECT_EQ(host.data_set({}, "key", "1").error(),
              "ZivaDirezAzazuzi cannot be used, the place is not running on a server with storage");
}

TEST(Host, AGuidDependsOnItsNumberAlone) {
    EXPECT_THAT(Offline().guid(0), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Two different host classes agree on number 7, so neither the instance nor its type enters
    // into the result.
    EXPECT_EQ(Offline().guid(7), Recorder().guid(7));
    EXPECT_NE(Offline().guid(7), Offline().guid(8));
}

TEST(Recorder, AnswersTheFirstPatternInByteOrderAndRecordsOnlyHttps) {
    Recorder host;
    host.with_reply("img", "picture").with_reply("cdn", "edge");
    // Both patterns occur in this URL. "cdn" sorts before "img" and wins, although it was added
    // second.
    EXPECT_EQ(host.http_get("https://img.cdn/").value(), "edge");
    // A URL without a matching pattern still succeeds, with an empty body, and is recorded.
    EXPECT_EQ(host.http_post("https://other/", "body", "text/plain").value(), "");
    EXPECT_EQ(host.http_get("http://cdn/").error(), "http://cdn/ is not https");
    EXPECT_THAT(host.urls(), ElementsAre("https://img.cdn/", "https://other/"));
    EXPECT_THAT(host.posted_to(""), ElementsAre(Request{"https://other/", "body", "text/plain", true}));
}

TEST(Recorder, RecordsAnAssetThatItLacks) {
    Recorder host;
    host.with_asset("id=1", {0xFF, 0});
    EXPECT_THAT(host.fetch_asset("https://a/?id=1").value(), ElementsAre(0xFF, 0));
    EXPECT_EQ(host.fetch_asset("https://a/?id=2").error(), "no asset behind https://a/?id=2");
    // The failed fetch counts as well.
    EXPECT_EQ(host.urls().size(), 2u);
}

TEST(Recorder, KeepsEachStoreApartAndCountsFromZero) {
    Recorder host;
    // These differ only in the last field, yet a value set in one is absent from the other.
    const DataStoreAt standard{"Coins", "global", false}, ordered{"Coins", "global", true};
    ASSERT_TRUE(host.data_set(standard, "ann", "\"many\""));
    EXPECT_EQ(host.data_get(ordered, "ann").value(), std::nullopt);
    // The stored value is a JSON string, not a number, so counting starts at zero: 0 + 2.5, then +
    // 0.5 gives 3.
    EXPECT_EQ(host.data_increment(standard, "ann", 2.5).value(), 2.5);
    EXPECT_EQ(host.data_increment(standard, "ann", 0.5).value(), 3);
    EXPECT_EQ(host.data_remove(standard, "ann").value(), "3");
    // Removing an absent key is a success without a value, not an error.
    EXPECT_EQ(host.data_remove(standard, "ann").value(), std::nullopt);
}

}  // namespace
}  // namespace script::host

/*
 * Follows an asset reference from its address through the HTTP cache, the web and the fallback
 * address to a file in the asset folder. The fixture's web server plays both hosts and counts the
 * requests, which shows whether an answer came from a cache. Single fetches, batches and a whole
 * place are covered, along with refusals that must leave nothing on disk. The last test uses a
 * second, plain server because the function it calls takes no network settings.
 */
#include "client/web/assets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/web/fixture.h"
#include "dod/dom.h"
#include "support/folders.h"

namespace client::assets {
namespace {

using fixture::content_of;
using local::HttpResponse;
using render::content::Resolver;
using testing::ElementsAre;
using enum Outcome::Kind;

std::string address_of(int id) {
    return fmt::format("{}?id={}", base::kAssetBase, id);
}

class Assets : public testing::Test {
protected:
    // Prepares both addresses an asset can come from. Unless a test says otherwise the fallback
    // answers 404, so a success then comes from the first address.
    void serve(int id, HttpResponse first, HttpResponse fallback = {.status = 404}) {
        // The fixture looks answers up by host and target without a scheme, so the scheme is cut
        // off.
        const std::size_t scheme = std::string_view("https://").size();
        web.serve(address_of(id).substr(scheme), std::move(first));
        web.serve(render::content::fallback(address_of(id))->substr(scheme), std::move(fallback));
    }

    Outcome fetch(int id) { return fetcher->fetch_one(resolver, std::to_string(id)); }
    base::Path file_of(int id) const { return folder / "assets" / Resolver::cached_name(id); }

    // The order matters: the cache and the fetcher are built from the folder, and the fetcher also
    // needs the cache and the web server.
    const support::TempFolder folder;
    fixture::Web web;
    const httpcache::Cache cache = httpcache::Cache::open(folder.path()).value();
    const Resolver resolver = Resolver().with_cache(folder / "assets");
    const std::unique_ptr<Fetcher> fetcher = Fetcher::make(folder / "assets", cache, web.network());
};

TEST_F(Assets, AnAssetIsDownloadedOnceAndThenComesFromTheCaches) {
    serve(12, {.body = "mesh"});
    EXPECT_EQ(fetch(12), Outcome{Fetched});
    // Reading the requests also empties the list, so the check at the end sees just what came
    // after the first download.
    EXPECT_EQ(web.heard().at(0).header("User-Agent"), "Tarnel");
    EXPECT_EQ(fetch(12), Outcome{AlreadyHere});
    // With the asset file gone, the bytes come back from the HTTP cache. That counts as Fetched,
    // though nothing is asked of the web.
    std::filesystem::remove(file_of(12));
    EXPECT_EQ(fetch(12), Outcome{Fetched});
    EXPECT_EQ(content_of(file_of(12)), "mesh");
    EXPECT_TRUE(web.heard().empty());
}

TEST_F(Assets, AFailedRequestTriesTheFallback) {
    int id = 0;
    // Even 206 and 302 count as failures, and the body that came with them is thrown away.
    for (const int status : {404, 206, 302}) {
        serve(++id, {.status = status, .body = "wrong"}, {.body = "right"});
        EXPECT_EQ(fetch(id), Outcome{Fetched});
        EXPECT_EQ(content_of(file_of(id)), "right");
        // The fallback's answer is cached under the first address, the one looked up next time.
        EXPECT_EQ(cache.read(address_of(id)).value().body, base::to_bytes("right"));
    }
}

TEST_F(Assets, ABadAnswerIsRefusedAndLeavesNoFile) {
    // The first two cases fail at both addresses, and the refusal gives the fallback's status
    // under the first address. In the others the first address answered, so its bad body is final:
    // asking the fallback would have ended in Fetched. The large body is one byte over the limit
    // of 32 * 1024 * 1024.
    const std::tuple<HttpResponse, HttpResponse, std::string> cases[] = {
        {{.status = 404}, {.status = 500}, ": status code 500"},
        {{.status = 404}, {.status = 206, .body = "piece"}, " answered 206"},
        {{.body = ""}, {.body = "unasked"}, " came back empty"},
        {{.body = "half", .cut_short = true}, {.body = "unasked"}, ": "},
        {{.body = std::string(33'554'433, 'x')}, {.body = "unasked"}, " is over 33554432 bytes"},
    };
    for (const auto& [first, fallback, text] : cases) {
        serve(7, first, fallback);
        // Id 7 serves for every case, which works because a refusal is not remembered.
        EXPECT_THAT(fetch(7).refusal, testing::StartsWith(address_of(7) + text));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "assets"));
    EXPECT_TRUE(std::filesystem::is_empty(cache.cache_root()));
}

TEST(Fetcher, AKilledWriteLeavesNoHalfAsset) {
    const support::TempFolder folder;
    const auto cache = httpcache::Cache::open(folder.path());
    // The cache is filled beforehand, so the fetch needs no web and its write of 5000 bytes runs
    // into the 2000-byte limit.
    cache->write(address_of(7), base::Bytes(5000));
    const auto fetch = [&] { return Fetcher::make(folder.path(), cache)->fetch_one(Resolver(), "7"); };
    fixture::kill_while_writing(fetch);
    EXPECT_EQ(content_of(folder / "7.asset"), "no file");
    EXPECT_EQ(fetch(), Outcome{Fetched});
}

TEST_F(Assets, ABatchGivesWhatFetchingInTurnWould) {
    std::vector<std::string> references = {"0", "nonsense"};
    // Neither of these leads to a request, yet they differ: "0" gives NoId and "nonsense" gives
    // AlreadyHere.
    std::vector<Outcome> expected = {{NoId}, {AlreadyHere}};
    for (int id = 1; id <= 20; ++id) {
        serve(id, {.body = std::to_string(id)});
        // Two spellings of one id share a download: the first in the list is Fetched, the second
        // AlreadyHere. That makes 20 requests for 40 references.
        references.insert(references.end(), {std::to_string(id), fmt::format("dozividuru://{}", id)});
        expected.insert(expected.end(), {{Fetched}, {AlreadyHere}});
    }
    EXPECT_EQ(fetcher->fetch_all(resolver, references), expected);
    EXPECT_EQ(web.heard().size(), 20);
    EXPECT_EQ(content_of(file_of(17)), "17");
}

TEST_F(Assets, APlaceReportsItsTallyAndItsFirstFiveProblems) {
    dod::dom::Dom place;
    const auto add = [&](dod::Name property, std::string_view reference) {
        const dod::Id id = place.insert("Part"_name, "Part");
        place.set(id, property, reference);
        return id;
    };
    // The padded " 1 " is trimmed and merges with "1", and the blank reference is dropped.
    for (const char* reference : {"1", " 1 ", "2", "3", "4", "5", "6", " "}) add("MeshId"_name, reference);
    place.set(add("SoundId"_name, "7"), "TextureID"_name, "zavaveza://missing.png");
    // Neither this property on a Part nor the destroyed part below adds to the list.
    add("Image"_name, "8");
    place.destroy(add("Texture"_name, "9"));
    EXPECT_THAT(references_in(place),
                ElementsAre("1", "2", "3", "4", "5", "6", "7", "zavaveza://missing.png"));

    // An empty answer is neither cached nor followed by a request to the real fallback host.
    fixture::Web plain(/*secure=*/false);
    for (int id = 1; id <= 7; ++id) plain.serve(fmt::format("/?id={}", id), {});
    std::vector<std::string> lines;
    // The delivery base points straight at the plain server, so no certificate or proxy address is
    // needed.
    fetch_what_the_place_wants(resolver.with_delivery_base(plain.base() + "/"), place,
                               [&](std::string_view line) { lines.emplace_back(line); });
    // One tally and five problems make six lines. Ids 1 to 7 are refused for their empty answers,
    // but 6 and 7 appear in the count alone; the eighth reference is the one already here.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "assets: 8 wanted, 1 already here, 0 fetched, 7 refused");
    EXPECT_EQ(lines[5], "  " + plain.base() + "/?id=5 came back empty");
}

}  // namespace
}  // namespace client::assets

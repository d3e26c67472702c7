/*
 * Checks what a content reference resolves to: an asset id leads to the delivery site or the
 * cache, a zavaveza path to a file, and the rest to an error. put() writes files that contain
 * their own path, so what is read tells which file was chosen.
 */
#include "render/content/resolver.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/files.h"
#include "support/folders.h"

namespace render::content {
namespace {

using namespace std::string_literals;

class ResolverTest : public testing::Test {
protected:
    void put(const std::string& path) {
        ASSERT_TRUE(base::make_folders((folder / path).parent_path()));
        // A failed assertion leaves only put(), and the calling test goes on.
        ASSERT_TRUE(base::write_file(folder / path, base::as_bytes(path)));
    }

    support::TempFolder folder;
    // Built from folder, which must therefore be declared first.
    Resolver resolver = Resolver(folder / "platform", folder / "content")
                            .with_cache(folder / "cache")
                            .with_delivery_base("https://site.test/asset/");
};

TEST_F(ResolverTest, SendsEveryFormOfAssetIdToOurSiteUntilItIsDownloaded) {
    const char* forms[] = {" 42\n", "dozividuru://42", "http://elsewhere.test/asset/?v=1&ID=42#top",
                           "HTTPS://x.test/?assetId=42"};
    for (const char* form : forms) {
        EXPECT_EQ(resolver.resolve(form).value(), Location(WebAddress{"https://site.test/asset/?id=42", 42}));
        EXPECT_EQ(resolver.read(form), std::nullopt);
    }
    // The same resolver finds the file, so the cache is looked at on each read.
    put("cache/42.asset");
    for (const char* form : forms) EXPECT_EQ(resolver.read(form), base::to_bytes("cache/42.asset"));
}

TEST_F(ResolverTest, PrefersThePlatformsFiles) {
    for (const char* path : {"platform/a/both", "content/a/both", "content/a/one"}) put(path);
    EXPECT_EQ(resolver.read("zavaveza://a/both"), base::to_bytes("platform/a/both"));
    EXPECT_EQ(resolver.read("zavaveza://a\\one"), base::to_bytes("content/a/one"));
}

TEST_F(ResolverTest, NeverLeavesTheContentFolder) {
    // The file exists, so a refusal cannot come from its absence.
    put("secret");
    put("content/a/one");
    // The s suffix keeps the zero byte and what follows it, where a plain literal would end.
    for (const std::string& path : {"../secret"s, "a\\..\\..\\secret"s, (folder / "secret").string(),
                                    "\\secret"s, "C:/secret"s, "a/one\0x"s, "a/.."s}) {
        EXPECT_EQ(resolver.resolve("zavaveza://" + path).error(), "that path leaves the content folder")
            << path;
    }
}

TEST_F(ResolverTest, RefusesEverythingElse) {
    put("content/a/one");
    // A pipe exists but is no regular file.
    ASSERT_EQ(mkfifo((folder / "content/pipe").c_str(), 0600), 0);
    // The long number overflows 64 bits, and "userid" merely ends in "id".
    for (const char* reference : {"", "+42", "a/one", "file:///etc/passwd", "https://x.test/a.png",
                                  "ftp://x/?id=4", "https://x.test/?userid=4", "99999999999999999999",
                                  "zavaveza://a", "zavaveza://pipe", "zavaveza://"}) {
        EXPECT_FALSE(resolver.resolve(reference)) << reference;
    }
}

TEST(Fallback, NeedsAnId) {
    EXPECT_THAT(fallback("https://x.test/?id=7").value(), testing::EndsWith("/?id=7"));
    EXPECT_EQ(fallback("https://x.test/7"), std::nullopt);
}

}  // namespace
}  // namespace render::content

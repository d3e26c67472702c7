/*
 * Checks the HTTP cache as bytes on disk: the layout of an entry, what makes one unreadable, the
 * size limits, pruning and the treatment of links. Writing gives no result here, so the tests
 * judge it by reading back or by listing the folder. An entry that cannot be used reads as none.
 */
#include "client/web/http_cache.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "client/web/fixture.h"
#include "support/folders.h"

namespace client::httpcache {
namespace {

namespace fs = std::filesystem;

class HttpCache : public testing::Test {
protected:
    const support::TempFolder folder;
    // The cache lives in Ziduvo/http under the given folder, so it has to be declared after that
    // folder.
    const Cache cache = Cache::open(folder.path()).value();
};

TEST_F(HttpCache, AnEntryHasItsNameAndBytes) {
    cache.write("abc", {});
    const std::string entry = fixture::content_of(folder / "Ziduvo/http/900150983cd24fb0d6963f7d28e17f72");
    // The address field has a fixed width: three bytes of "abc" and 1021 zero bytes make 1024.
    // With 12 bytes before it and 24 after it, a body starts at byte 1060.
    EXPECT_EQ(base::to_hex(base::as_bytes(entry)), "52415a550100000003000000616263" +
                                                       std::string(2 * 1021, '0') +
                                                       "c80000000000000032a87a560000000032a87a5600000000");
    EXPECT_EQ(fs::status(folder / "Ziduvo").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(cache.cache_root()).permissions(), fs::perms::owner_all);
}

TEST_F(HttpCache, ADamagedEntryIsNone) {
    const base::Bytes good = encode("abc", base::as_bytes("body")).value();
    EXPECT_EQ(decode(good, "abc").value().body, base::to_bytes("body"));
    // The entry carries its own address, so one asked for under another address is refused,
    // whether that differs in a letter or is just a beginning of it.
    EXPECT_FALSE(decode(good, "abd"));
    EXPECT_FALSE(decode(good, "ab"));
    // Every shorter length fails, even when just the last byte of the body is lost.
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(decode(std::span(good).first(size), "abc"));
    // The last position, 1060, is the first byte of the body; the others lie in the fields before
    // it.
    for (const std::size_t at : {0, 4, 8, 12, 1040, 1043, 1044, 1048, 1051, 1052, 1060}) {
        base::Bytes changed = good;
        changed[at] ^= 0xFF;
        EXPECT_FALSE(decode(changed, "abc")) << at;
    }
}

TEST_F(HttpCache, HasLimitsOnAddressesAndFiles) {
    const std::string longest(1024, 'a');
    cache.write(longest, base::as_bytes("body"));
    // An address of 1025 bytes does not fit its field, and the write is dropped without a word.
    cache.write(longest + "a", base::as_bytes("body"));
    EXPECT_EQ(base::list_folder(cache.cache_root()).size(), 1);

    // Extra bytes after the body do no harm, so below it is the size of one byte over 64 MiB that
    // makes the entry unreadable.
    fs::resize_file(cache.path_for(longest), 2000);
    EXPECT_TRUE(cache.read(longest));
    fs::resize_file(cache.path_for(longest), (64 << 20) + 1);
    EXPECT_FALSE(cache.read(longest));
}

TEST_F(HttpCache, AKilledWriteLeavesTheOldEntryWhole) {
    cache.write("abc", base::as_bytes("old"));
    fixture::kill_while_writing([&] { cache.write("abc", base::Bytes(5000)); });
    EXPECT_EQ(cache.read("abc").value().body, base::to_bytes("old"));
}

TEST_F(HttpCache, PruningKeepsTheNewestHalfOfAFullFolder) {
    const auto file = [&](int age) { return cache.cache_root() / std::to_string(age); };
    for (int age = 0; age < 3000; ++age) {
        // At this point the folder holds 2999 files and pruning must leave them alone. Had it
        // already cut them by half, the checks on the count and on file 1499 could not both hold.
        if (age == 2999) cache.prune();
        ASSERT_TRUE(base::write_file(file(age), {}));
        fs::last_write_time(file(age), fs::file_time_type::clock::now() - std::chrono::hours(age));
    }
    cache.prune();
    // Ages are in hours, so the newest 1500 files are those numbered 0 to 1499.
    EXPECT_EQ(base::list_folder(cache.cache_root()).size(), 1500);
    EXPECT_TRUE(base::is_file(file(1499)));
    EXPECT_FALSE(base::is_file(file(1500)));
}

TEST_F(HttpCache, NeverGoesThroughALink) {
    const support::TempFolder target;
    // The inner folder comes first, because replacing Ziduvo takes everything below it away.
    for (const char* link : {"Ziduvo/http", "Ziduvo"}) {
        fs::remove_all(folder / link);
        fs::create_directory_symlink(target.path(), folder / link);
        EXPECT_FALSE(Cache::open(folder.path()));
        // This cache was opened before the link was put there, so the write has to notice the
        // change by itself.
        cache.write("abc", {});
        EXPECT_TRUE(fs::is_empty(target.path()));
    }
}

}  // namespace
}  // namespace client::httpcache

/*
 * Takes cookies from a tab-separated file into a Jar, through the lines of a server's answer, and
 * back out as a request header and a rewritten file. Most tests write the file first and then look
 * at the header or at the file itself. Work that changes the environment or gets killed runs in a
 * child process.
 */
#include "client/web/cookies.h"

#include <gtest/gtest.h>

#include "client/web/fixture.h"
#include "support/folders.h"

namespace client::cookies {
namespace {

using fixture::content_of;
using std::filesystem::perms;
using Lines = std::vector<std::string_view>;

class CookieJar : public testing::Test {
protected:
    Jar jar_from(std::string_view text) const {
        EXPECT_TRUE(base::write_file(file, base::as_bytes(text)));
        return Jar(file);
    }

    const support::TempFolder folder;
    const base::Path file = folder / "jar";
};

TEST_F(CookieJar, ReadsItsFile) {
    // The name ends at the first tab, so a value may hold another. The later b wins, the line
    // without a tab is skipped, and the value with a carriage return inside is dropped.
    EXPECT_EQ(jar_from("b\t1\r\nno tab\na\tx\ty\nb\t2\nc\tforged\rheader\n").header(), "a=x\ty; b=2");
    // One byte that cannot be sent withholds the whole header, even the good cookie.
    EXPECT_EQ(jar_from("a\t1\nb\t\xFF\n").header(), std::nullopt);
}

TEST_F(CookieJar, KeepsNamesAndValuesOnly) {
    Jar jar = jar_from("gone\t1\nold\t1\n");
    // The name ends at the first equals sign and attributes are ignored, so Max-Age=0 removes
    // nothing, while an empty value deletes gone. Lines without a name or an equals sign, with a
    // tab in the name or with a bad byte are skipped.
    jar.keep(Lines{" new = a=b ; Max-Age=0", "gone=; Path=/", "old=2", "bare; x=y", "=nameless", "old\tx=3",
                   "bad=\xFF"});
    EXPECT_EQ(jar.header(), "new=a=b; old=2");
    EXPECT_EQ(content_of(file), "new\ta=b\nold\t2\n");
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(CookieJar, AKilledWriteLeavesTheOldFileWhole) {
    Jar jar = jar_from("session\told\n");
    // The views in Lines point into a temporary string, which lives until keep returns.
    fixture::kill_while_writing([&] { jar.keep(Lines{"session=" + std::string(5000, 'x')}); });
    EXPECT_EQ(content_of(file), "session\told\n");
}

TEST_F(CookieJar, LivesInAPrivateFolderOfTheUser) {
    // The variables are changed in a process of their own.
    const auto look = [&] {
        unsetenv("LOCALAPPDATA");
        unsetenv("HOME");
        const bool homeless = !where_kept();
        setenv("HOME", (folder / "home").c_str(), 1);
        const bool at_home = where_kept() == folder / "home/Tarnel/LocalStorage/TarnelCookies.dat";
        // HOME stays set here, so this also shows that LOCALAPPDATA comes first.
        setenv("LOCALAPPDATA", (folder / "data").c_str(), 1);
        std::_Exit(homeless && at_home && where_kept() ? 0 : 1);
    };
    EXPECT_EXIT(look(), testing::ExitedWithCode(0), "");
    // The child's call created this folder, which only its owner may enter.
    EXPECT_EQ(std::filesystem::status(folder / "data/Tarnel/LocalStorage").permissions(), perms::owner_all);
}

}  // namespace
}  // namespace client::cookies

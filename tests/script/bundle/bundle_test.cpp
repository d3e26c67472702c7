/*
 * Tests the bundle format byte by byte, with files spelled out in hex. Most files are sealed by a
 * helper that adds the closing hash, so that reading gets past the hash check to the fault under
 * test. Writing and reading are also checked against each other, including at the size caps.
 */
#include "script/bundle/bundle.h"

#include <gmock/gmock.h>

#include "base/encoding.h"
#include "support/bundle_seal.h"

namespace script::bundle {
namespace {

const std::string kMagic = "54524e424e444c01";
// After the magic come a 16-bit version and a 32-bit entry count, low byte first.
const std::string kOneEntry = kMagic + "0100" + "01000000";
const std::string kTwoEntries = kMagic + "0100" + "02000000";

// The published BLAKE3 hashes of no bytes and of one zero byte.
const std::string kHashOfNothing = "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262";
const std::string kHashOfZero = "2d3adedff11b61f14c886e35afa036736dcd87a74d27b5c1510225d0f592e213";
// After its name, an entry holds the hash of its body, the 32-bit body size and the body.
const std::string kEmptyBody = kHashOfNothing + "00000000";
const std::string kZeroBody = kHashOfZero + "01000000" + "00";

base::Bytes bare(const std::string& hex) {
    return base::from_hex(hex).value();
}

base::Bytes sealed(const std::string& hex) {
    return support::sealed(bare(hex));
}

TEST(Bundle, WritesItsEntriesInNameOrder) {
    Bundle bundle;
    bundle.insert("b", {7});
    bundle.insert("a", {});
    bundle.insert("b", {0});
    const base::Bytes file = sealed(kTwoEntries + "010061" + kEmptyBody + "010062" + kZeroBody);
    EXPECT_EQ(bundle.to_bytes().value(), file);
    EXPECT_EQ(Bundle::from_bytes(file).value(), bundle);
    // The digest covers the whole file with its seal: sealing the file once more appends exactly
    // that hash.
    EXPECT_TRUE(base::to_hex(support::sealed(file)).ends_with(base::to_hex(bundle.digest().value())));
}

TEST(Bundle, RepairsNamesKeepsTheLaterEntryAndIgnoresSpareBytes) {
    // Neither ff nor fe is valid UTF-8, so both names become U+FFFD and the second body replaces
    // the first.
    const Bundle bundle =
        Bundle::from_bytes(sealed(kTwoEntries + "0100ff" + kEmptyBody + "0100fe" + kZeroBody + "abcd"))
            .value();
    EXPECT_EQ(base::to_hex(bundle.get("\uFFFD").value()), "00");
    EXPECT_FALSE(bundle.get("\xFF"));
}

TEST(Bundle, SaysWhatIsWrongWithAFile) {
    // The third file has an unsupported version too, yet the hash is reported, so it is checked
    // first. Name size 0102 is 513, one over the cap, while 0002 is 512 and merely lacks its
    // bytes.
    const std::pair<base::Bytes, std::string_view> kCases[] = {
        {bare("54524e"), "not a script bundle"},
        {sealed(kMagic + "0100" + "000000"), "the bundle ends early"},
        {bare(kMagic + "0200" + "00000000" + kHashOfZero), "the bundle does not match its hash"},
        {sealed(kMagic + "0200" + "00000000"), "bundle version 2 is not supported"},
        {sealed(kMagic + "0100" + "ffffffff"), "the bundle ends early"},
        {sealed(kOneEntry + "0102"), "an entry is over the cap"},
        {sealed(kOneEntry + "0002"), "the bundle ends early"},
        {sealed(kOneEntry + "0000" + kHashOfZero + "01000002"), "an entry is over the cap"},
        {sealed(kOneEntry + "0000" + kHashOfZero + "01000000"), "the bundle ends early"},
        {sealed(kOneEntry + "010061" + kHashOfZero + "01000000" + "01"), "a does not match its hash"},
    };
    for (const auto& [file, message] : kCases) {
        SCOPED_TRACE(base::to_hex(file));
        const auto read = Bundle::from_bytes(file);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().text(), message);
    }
}

TEST(Bundle, RefusesToWriteWhatItCouldNotRead) {
    Bundle long_name, long_body;
    long_name.insert(std::string(kMaxNameSize, 'n'), {});
    EXPECT_TRUE(Bundle::from_bytes(long_name.to_bytes().value()));
    long_name.insert(std::string(kMaxNameSize + 1, 'n'), {});
    long_body.insert("", base::Bytes(kMaxBodySize + 1));
    EXPECT_EQ(long_name.to_bytes().error().text(), "an entry is over the cap");
    EXPECT_EQ(long_body.digest().error().text(), "an entry is over the cap");
}

}  // namespace
}  // namespace script::bundle

/*
 * Tests the base helpers at their edges: number conversion, byte reading, file replacement, a
 * channel between two threads and the fatal error path. Each test stands alone, and the file test
 * works in a temporary folder.
 */
#include <cmath>
#include <cstdint>
#include <thread>

#include <gmock/gmock.h>

#include "base/byte_reader.h"
#include "base/channel.h"
#include "base/fatal.h"
#include "base/files.h"
#include "base/saturate.h"
#include "support/folders.h"

namespace base {
namespace {

TEST(Saturate, StopsAtTheEndsAndTakesNaNAsZero) {
    EXPECT_EQ(saturate<std::int32_t>(NAN), 0);
    // This is 2^31, one past the maximum. The next line has the largest float below it, 2^31 -
    // 128, which must come through exact.
    EXPECT_EQ(saturate<std::int32_t>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(saturate<std::int32_t>(2147483520.0f), 2147483520);
    EXPECT_EQ(saturate<std::int32_t>(-1.9), -1);
    EXPECT_EQ(saturate<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(saturate<std::uint64_t>(0x1p64), UINT64_MAX);
    EXPECT_EQ(saturate<std::uint8_t>(-1), 0);
}

TEST(ByteReader, StaysPutWhenAReadFails) {
    const Bytes bytes = {1, 2, 3, 4, 5};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.read<std::uint16_t>(), 0x0201);
    EXPECT_FALSE(reader.read<std::uint32_t>());
    EXPECT_FALSE(reader.take(UINT64_MAX));
    // 2^63 items of 2 bytes come to 2^64, which wraps to 0 in 64 bits and would seem to fit.
    EXPECT_FALSE(reader.holds(std::uint64_t{1} << 63, 2));
    // Reads the third and fourth bytes, which shows that the failures above did not move the
    // reader.
    EXPECT_EQ((reader.read<std::uint16_t, std::endian::big>()), 0x0304);
}

TEST(Files, ReplacesWholeOrNotAtAll) {
    const support::TempFolder folder;
    const Path file = folder / "jar";
    EXPECT_EQ(read_file(file).error().text(), "No such file or directory (os error 2)");
    ASSERT_TRUE(write_file(file, as_bytes("old")));
    ASSERT_TRUE(replace_file(file, as_bytes("new"), Readers::OwnerOnly));
    EXPECT_EQ(*read_file(file), to_bytes("new"));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms{0600});
    // The explicit length keeps the NUL in the path. A C call would stop there and open the
    // existing "jar".
    EXPECT_FALSE(read_file(file.native() + std::string("\0.png", 5)));

    ASSERT_TRUE(make_folders(folder / "taken/inner"));
    EXPECT_FALSE(replace_file(folder / "taken", as_bytes("x")));
    // The exact listing also shows that the failed replacement left no extra file behind.
    EXPECT_THAT(list_folder(folder.path()), testing::ElementsAre(file, folder / "taken"));
}

TEST(Channel, DeliversWhatWasSentBeforeTheClose) {
    Channel<int> channel(2);
    const std::jthread sender([&] {
        for (int i = 0; i < 100; ++i) channel.send(i);
        channel.close();
    });
    int expected = 0;
    while (const auto message = channel.receive()) EXPECT_EQ(*message, expected++);
    EXPECT_EQ(expected, 100);
    EXPECT_FALSE(channel.send(0));
}

TEST(Fatal, ReportsWhereAndThrowsPastScriptHandlers) {
    // A handler for `std::exception` therefore does not catch it.
    static_assert(!std::is_base_of_v<std::exception, FatalError>);
    // Static, so that a lambda without captures can write to it.
    static std::string reported;
    set_fatal_hook([](std::string_view report) { reported = report; });
    EXPECT_THROW(fatal("broken"), FatalError);
    set_fatal_hook(nullptr);
    EXPECT_THAT(reported, testing::MatchesRegex("tarnel stopped at .*checked_test.cpp:[0-9]+: "
                                                "panicked at .*checked_test.cpp:[0-9]+:[0-9]+:\nbroken"));
}

}  // namespace
}  // namespace base

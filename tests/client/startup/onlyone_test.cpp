/*
 * Plays an old and a new player against each other over a lock file and a quit file in one
 * temporary folder. The old player keeps the lock warm; a newcomer who finds it warm writes the
 * quit file, pauses and looks again until the slot is free or its patience ends. Time is
 * simulated: the clock values are passed in and the pauses are only added up, so no test really
 * waits.
 */
#include "client/startup/onlyone.h"

#include <sys/stat.h>
#include <unistd.h>

#include "support/folders.h"

namespace client::onlyone {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Members are built in the order written, so the folder has to stay first: both paths and the old
// player's slot are made from it.
class OnlyOne : public testing::Test {
protected:
    static bool holds(const base::Path& file, std::string_view text) {
        return base::read_file(file).value() == base::to_bytes(text);
    }

    // How long a newcomer waits while the old player does `meanwhile` between its looks.
    Slot::Clock::duration wait_of_a_newcomer(const std::function<void()>& meanwhile = [] {}) {
        Slot::Clock::duration waited{};
        // The callback stands in for sleeping. It reports the full time as slept, which lets the
        // four-second limit run out at once. The temporary Slot leaves its lock file behind when
        // it goes.
        Slot(folder_.path()).take([&](Slot::Clock::duration time) {
            meanwhile();
            waited += time;
            return time;
        });
        return waited;
    }

    const support::TempFolder folder_;
    const base::Path lock_ = folder_ / "tarnel-player.lock";
    const base::Path quit_ = folder_ / "tarnel-player.quit";
    Slot old_player_{folder_.path()};
};

TEST_F(OnlyOne, ALockStaysWarmForTenSeconds) {
    EXPECT_FALSE(still_warm(lock_, std::chrono::system_clock::now()));
    touch(lock_);
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(lock_));
    // A lock dated in the future, as after the clock is set back, counts as warm.
    EXPECT_TRUE(still_warm(lock_, written - 1h));
    // The limit itself is excluded: one nanosecond short of ten seconds is warm, ten seconds is
    // not.
    EXPECT_TRUE(still_warm(lock_, written + 10s - 1ns));
    EXPECT_FALSE(still_warm(lock_, written + 10s));
}

TEST_F(OnlyOne, AFreeSlotIsTakenAtOnceAndAnOldQuitFileRemoved) {
    touch(quit_);
    EXPECT_EQ(wait_of_a_newcomer(), 0s);
    EXPECT_FALSE(fs::exists(quit_));
    EXPECT_TRUE(holds(lock_, std::to_string(getpid())));
    EXPECT_EQ(fs::status(lock_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(OnlyOne, ANewcomerWaitsUntilTheOldPlayerLeavesOrFourSecondsPass) {
    // The first call writes the lock whatever time it is given.
    old_player_.keep_warm({});
    EXPECT_FALSE(old_player_.asked_to_leave());
    EXPECT_EQ(wait_of_a_newcomer([&] { EXPECT_TRUE(holds(quit_, "leave")); }), 4s);
    // The old player lets go during the first pause, so the next look finds the slot free after
    // 100ms in total.
    EXPECT_EQ(wait_of_a_newcomer([&] {
                  if (old_player_.asked_to_leave()) old_player_.release();
              }),
              100ms);
    EXPECT_FALSE(fs::exists(quit_));
}

TEST_F(OnlyOne, TheLockIsRewrittenOnceASecond) {
    const Slot::Clock::time_point start;
    old_player_.keep_warm(start);
    // Removing the file makes a rewrite visible: it stays away at 999ms and is back at one second.
    fs::remove(lock_);
    old_player_.keep_warm(start + 999ms);
    EXPECT_FALSE(fs::exists(lock_));
    old_player_.keep_warm(start + 1s);
    EXPECT_TRUE(fs::exists(lock_));
}

TEST_F(OnlyOne, WhatIsPlantedUnderTheNamesCountsAsAbsentAndHarmsNothing) {
    const base::Path diary = folder_ / "diary";
    const std::function<void(const base::Path&)> plants[] = {
        [&](const base::Path& name) { fs::create_symlink(diary, name); },
        [&](const base::Path& name) { fs::create_hard_link(diary, name); },
        [](const base::Path& name) { mkfifo(name.c_str(), 0600); },
        [](const base::Path& name) { fs::create_directory(name); },
    };
    ASSERT_TRUE(base::write_file(diary, base::as_bytes("dear diary")));
    for (const auto& plant : plants) {
        plant(lock_);
        plant(quit_);
        EXPECT_EQ(wait_of_a_newcomer(), 0s);
        EXPECT_FALSE(old_player_.asked_to_leave());
        EXPECT_TRUE(holds(diary, "dear diary"));
        // Something must still stand under both names, so the planted quit file was not cleared
        // away. Removing a link leaves the diary itself alone, and the names are free for the next
        // plant.
        EXPECT_TRUE(fs::remove(lock_) && fs::remove(quit_));
    }
}

}  // namespace
}  // namespace client::onlyone

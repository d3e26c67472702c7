/*
 * Hands one slot from a running player to the next by means of two files. A newcomer that finds
 * the lock file warm writes the quit file, polls until the lock is gone or cold or the wait runs
 * out, and then claims the lock. The holder has to call keep_warm, watch asked_to_leave, and call
 * release when it goes. If it dies without that, its claim ends once the file cools.
 */
#include "client/startup/onlyone.h"

#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace client::onlyone {
namespace {

using namespace std::chrono_literals;

constexpr auto kStaysWarm = 10s;
constexpr auto kLongestWait = 4s;
constexpr auto kPollEvery = 100ms;
constexpr auto kTouchEvery = 1s;

// A second name would make it some other file of ours, planted here by a hard link.
bool is_ours(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == geteuid() && status.st_nlink == 1;
}

std::optional<struct stat> status_of_ours(const base::Path& path) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0 || !is_ours(status)) return std::nullopt;
    return status;
}

void overwrite(const base::Path& path, std::string_view text) {
    // Without O_NONBLOCK a planted pipe would hold the process up for good.
    const base::Descriptor file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat status = {};
    // The check is made on the opened file, not on the path, so what was checked is what gets
    // written. Truncation waits for it, which is why O_TRUNC is not among the flags.
    if (!file || fstat(file.get(), &status) != 0 || !is_ours(status)) return;
    if (ftruncate(file.get(), 0) == 0) (void)base::write_all(file, base::as_bytes(text));
}

void remove_ours(const base::Path& path) {
    if (status_of_ours(path)) unlink(path.c_str());
}

}  // namespace

base::Path temporary_folder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

bool still_warm(const base::Path& path, std::chrono::system_clock::time_point now) {
    const timespec written = TRY_OR(false, status_of_ours(path)).st_mtim;
    // In two steps, because a file's time may lie beyond what nanoseconds can count.
    const auto cold_until = now.time_since_epoch() - kStaysWarm;
    // With `now` at 100.25 s the limit is 90.25 s: a file from second 91 is warm, one from second
    // 89 is cold, and within second 90 it must be later than 0.25 s.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(cold_until);
    if (written.tv_sec != seconds.count()) return written.tv_sec > seconds.count();
    return std::chrono::nanoseconds(written.tv_nsec) > cold_until - seconds;
}

void touch(const base::Path& path) {
    overwrite(path, std::to_string(getpid()));
}

Slot::Slot(const base::Path& folder)
    : lock_(folder / "tarnel-player.lock"), quit_(folder / "tarnel-player.quit") {}

void Slot::take(const Pause& pause) const {
    const auto is_held = [this] { return still_warm(lock_, std::chrono::system_clock::now()); };
    if (is_held()) {
        overwrite(quit_, "leave");
        // The time that `pause` reports is what counts, so sleeps that overrun mean fewer polls.
        // At exactly 100 ms there are at most 40.
        for (Clock::duration waited{}; waited < kLongestWait && is_held();) waited += pause(kPollEvery);
    }
    // A quit file left behind would tell this player itself to leave, so it goes before the lock
    // is claimed.
    remove_ours(quit_);
    touch(lock_);
}

void Slot::keep_warm(Clock::time_point now) {
    if (touched_ && now - *touched_ < kTouchEvery) return;
    touched_ = now;
    touch(lock_);
}

bool Slot::asked_to_leave() const {
    return status_of_ours(quit_).has_value();
}

void Slot::release() const {
    remove_ours(lock_);
}

void take_the_only_slot() {
    Slot().take([](Slot::Clock::duration time) {
        const auto start = Slot::Clock::now();
        std::this_thread::sleep_for(time);
        return Slot::Clock::now() - start;
    });
}

}  // namespace client::onlyone

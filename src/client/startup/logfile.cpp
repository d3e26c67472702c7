/*
 * Keeps one text log for the process and copies some lines to the terminal. open picks a path
 * under the home folder, creates the Log and publishes it through an atomic pointer. The free
 * write loads that pointer and drops the line while it is null, so open has to come first; report
 * prints and then goes through write.
 */
#include "client/startup/logfile.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/print.h"

namespace client::logfile {
namespace {

constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
constexpr int kNameDigits = 6;

// Never destroyed: another thread may still be writing while the process exits.
std::atomic<Log*> process_log = nullptr;

std::string_view name_of(Level level) {
    return level == Level::Info ? "Info" : level == Level::Warning ? "Warning" : "Error";
}

// Empty when the user has no home.
base::Path choose_path() {
    const char* home = std::getenv("HOME");
    if (!home) return {};
    const base::Path folder = base::Path(home) / ".local/share" / "Ziduvo" / "logs";
    (void)base::make_folders(folder);
    return folder / file_name(std::chrono::system_clock::now(), static_cast<std::uint32_t>(getpid()));
}

}  // namespace

// An empty path cannot be opened, which leaves `file_` false and makes `write` drop its lines.
Log::Log(const base::Path& path, Clock::time_point started)
    : file_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666)), started_(started) {}

void Log::write(Level level, std::string_view text, Clock::time_point now) {
    if (!file_) return;
    const std::chrono::duration<double> elapsed = now - started_;
    const std::string line = fmt::format("{:.4f} - [{}] {}\n", elapsed.count(), name_of(level), text);
    // The line is formatted before the lock is taken. The lock spans the whole write, so lines
    // from two threads do not mix.
    const std::lock_guard lock(mutex_);
    (void)base::write_all(file_, base::as_bytes(line));
}

std::string file_name(std::chrono::system_clock::time_point now, std::uint32_t process_id) {
    const std::int64_t nanoseconds = std::chrono::nanoseconds(now.time_since_epoch()).count();
    // A time before the epoch counts as 0. The product wraps in 64 bits, and since the multiplier
    // is odd, two process ids at the same instant give different states.
    std::uint64_t state = std::max<std::int64_t>(nanoseconds, 0) ^ (process_id * kGoldenRatio);
    std::uint32_t digits = 0;
    for (int count = 0; count < kNameDigits; ++count) {
        state ^= state << 13;
        state ^= state >> 7;
        // Six rounds of four bits fill 24 bits, the width that is printed: 0x2a1 becomes
        // "log_0002a1.txt".
        digits = digits << 4 | (state & 0xF);
        state ^= state << 17;
    }
    return fmt::format("log_{:0{}x}.txt", digits, kNameDigits);
}

void open() {
    static const base::Path path = choose_path();
    static Log* const log = new Log(path, Log::Clock::now());
    process_log = log;
    if (log->is_open()) {
        base::print("log: " + path.string());
    } else {
        base::print_error("log: nowhere to write one");
    }
}

void write(Level level, std::string_view text) {
    if (Log* log = process_log) log->write(level, text, Log::Clock::now());
}

void report(Level level, std::string_view text) {
    (level == Level::Info ? base::print : base::print_error)(text);
    write(level, text);
}

}  // namespace client::logfile

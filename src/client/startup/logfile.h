#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "base/descriptor.h"
#include "base/files.h"
#include "base/print.h"

namespace client::logfile {

/// How grave a line is. Any other number is written as an error.
enum class Level : std::uint8_t { Info, Warning, Error };

/// A plain-text log whose lines carry the time since it was opened. Any thread may write; no failure shows.
class Log {
public:
    using Clock = std::chrono::steady_clock;

    /// Appends to the file at `path`, which is made when missing.
    Log(const base::Path& path, Clock::time_point started);

    /// Whether lines go anywhere.
    bool is_open() const { return static_cast<bool>(file_); }

    /// Appends one line, such as "12.3456 - [Info] abc".
    void write(Level level, std::string_view text, Clock::time_point now);

private:
    const base::Descriptor file_;
    const Clock::time_point started_;
    std::mutex mutex_;
};

/// "log_", six hexadecimal digits that differ from run to run, and ".txt".
std::string file_name(std::chrono::system_clock::time_point now, std::uint32_t process_id);

/// Opens the process's log under `HOME`, unless that has been tried, and prints where it is.
void open();

/// Appends a line to the process's log. Does nothing before `open`.
void write(Level level, std::string_view text);

/// Logs a line and prints it too: information on standard output, the rest on standard error. Only the
/// terminal sees it blanked; the log takes the text as it is given.
void report(Level level, std::string_view text);

/// A stranger's text as the terminal shows it; quoted so in the log, it cannot split a line there either.
using base::printable;

}  // namespace client::logfile

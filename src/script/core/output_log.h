#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace script::scheduler {

/// How a line came about. The numbers are those of Enum.MessageType.
enum class LogKind : std::uint8_t { Output = 0, Warning = 2, Error = 3 };

/// One line of the output log.
struct LogLine {
    std::string text;
    /// Seconds since the Unix epoch.
    std::uint64_t time;
    LogKind kind;
};

/// What a place's scripts have printed, and what went wrong with them.
class OutputLog {
public:
    /// Adds a line. The log keeps the latest 1,024.
    void note(std::string text, LogKind kind);

    /// Notes a script's failure, and adds it to the error list while that holds fewer than 64 entries.
    void report(std::string error);

    /// Adds to the error list while it holds fewer than 512 entries.
    void complain(std::string text);

    /// The error list, oldest first.
    const std::vector<std::string>& errors() const { return errors_; }
    void clear_errors() { errors_.clear(); }

    /// How many lines were ever noted.
    std::uint64_t log_count() const { return noted_; }

    /// The lines still kept, oldest first.
    std::vector<LogLine> log_history() const { return log_since(0); }

    /// Those of them that came after the first `count` ever noted.
    std::vector<LogLine> log_since(std::uint64_t count) const;

private:
    std::deque<LogLine> lines_;
    std::uint64_t noted_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace script::scheduler

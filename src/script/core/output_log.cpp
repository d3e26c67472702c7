/*
 * Holds two bounded records: a log that drops its oldest line when full, and an error list that
 * refuses new entries instead.
 */
#include "script/core/output_log.h"

#include <algorithm>
#include <chrono>

#include "base/saturate.h"

namespace script::scheduler {
namespace {

constexpr std::size_t kKeptLines = 1024;
constexpr std::size_t kRoomForErrors = 64;
constexpr std::size_t kRoomForComplaints = 512;

}  // namespace

void OutputLog::note(std::string text, LogKind kind) {
    if (lines_.size() == kKeptLines) lines_.pop_front();
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    lines_.push_back({std::move(text), base::saturate<std::uint64_t>(now), kind});
    ++noted_;
}

void OutputLog::report(std::string error) {
    // Copied here because the text is moved into the log next. Complaints share this list but not
    // the log, and still fit once it is too full for failures.
    if (errors_.size() < kRoomForErrors) errors_.push_back(error);
    note(std::move(error), LogKind::Error);
}

void OutputLog::complain(std::string text) {
    if (errors_.size() < kRoomForComplaints) errors_.push_back(std::move(text));
}

std::vector<LogLine> OutputLog::log_since(std::uint64_t count) const {
    // After 2,000 lines, a count of 1,990 gives the last 10, a count of 0 the 1,024 kept, and one
    // above 2,000 none.
    const std::uint64_t newer = std::min<std::uint64_t>(noted_ - std::min(count, noted_), lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(newer), lines_.end()};
}

}  // namespace script::scheduler

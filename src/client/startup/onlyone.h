#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "base/files.h"

/// Keeps a user in one game at a time, through a lock file and a quit file in the temporary folder. That
/// folder is shared, so under either name anything but a regular file of this user counts as absent.
/// Nothing here reports a failure.
namespace client::onlyone {

/// `TMPDIR`, else "/tmp".
base::Path temporary_folder();

/// Whether the file was written less than ten seconds before `now`, or after it.
bool still_warm(const base::Path& path, std::chrono::system_clock::time_point now);

/// Makes the file hold this process's id.
void touch(const base::Path& path);

/// The running player's claim, and the way by which a newcomer takes it over.
class Slot {
public:
    using Clock = std::chrono::steady_clock;

    /// Lets time pass, and answers how much did.
    using Pause = std::function<Clock::duration(Clock::duration)>;

    explicit Slot(const base::Path& folder = temporary_folder());

    /// Asks a running player to leave, waits up to four seconds for it, and claims the slot either way.
    void take(const Pause& pause) const;

    /// Call on every frame. Rewrites the lock file once a second.
    void keep_warm(Clock::time_point now);

    /// Whether a newcomer wants the slot.
    bool asked_to_leave() const;

    /// Removes the lock file, which ends a newcomer's wait.
    void release() const;

private:
    base::Path lock_;
    base::Path quit_;
    std::optional<Clock::time_point> touched_;
};

/// Takes the slot in the temporary folder, blocking the thread while it waits.
void take_the_only_slot();

}  // namespace client::onlyone

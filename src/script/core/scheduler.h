#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "script/core/coroutine.h"
#include "script/core/output_log.h"

namespace script::scheduler {

/// The length of a frame where no real clock gives one.
inline constexpr double kFrameSeconds = 1.0 / 60;

/// What a coroutine is resumed with, shared by all that one event wakes. Null stands for no values.
using Arguments = std::shared_ptr<const Values>;

/// Runs the coroutines of one place, first in, first out, and keeps their output. The queueing functions
/// answer false, and drop the entry, when 100,000 are waiting.
class Scheduler : public OutputLog {
public:
    /// A step resumes at most `budget` coroutines, and at least one.
    static std::shared_ptr<Scheduler> with_budget(std::size_t budget);

    /// The clock of the last step, in seconds.
    double now() const { return now_; }

    /// How many entries wait.
    std::size_t pending() const { return timed_.size() + ready_.size(); }

    /// How many entries a full queue has refused.
    std::uint64_t dropped() const { return dropped_; }

    /// Resumes the coroutine after `delay` seconds; negative and NaN count as 0.
    bool queue_thread(Coroutine coroutine, Arguments arguments, double delay);

    /// Starts the function as a new coroutine at the next step.
    bool queue_call(Context context, const Function& function, Arguments arguments = nullptr);

    /// As `queue_call`, without arguments.
    bool defer_function(Context context, const Function& function) { return queue_call(context, function); }

    /// Sets the clock and resumes what is due; what is queued meanwhile waits for the next step. Answers how
    /// many were resumed. Not to be called from inside a script.
    std::size_t step(double now);

    /// Steps until nothing waits, skipping ahead to the next timer, but at most `most_steps` times. Answers
    /// how often.
    std::size_t run_until_idle(std::size_t most_steps);

    /// Drops the coroutines of a state that is about to close.
    void forget_state(const binding::State& state);

private:
    struct Pending {
        Coroutine coroutine;
        Arguments arguments;
        double wake;
    };

    void wake_timers();
    void resume(const Pending& entry);

    std::vector<Pending> timed_;
    std::deque<Pending> ready_;
    /// The least wake time in `timed_`.
    double earliest_ = std::numeric_limits<double>::infinity();
    double now_ = 0;
    std::size_t budget_ = 10'000;
    std::uint64_t dropped_ = 0;
};

}  // namespace script::scheduler

/*
 * Keeps waiting coroutines in two queues: `timed_`, unordered, for those with a wake time ahead,
 * and `ready_`, in order of arrival, for those due. Each step sets the clock, moves due timers to
 * the ready queue and resumes from its front. `earliest_` must stay the least wake time in
 * `timed_`, since it decides whether the timers are looked at.
 */
#include "script/core/scheduler.h"

#include <algorithm>

namespace script::scheduler {
namespace {

constexpr std::size_t kMostPending = 100'000;
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

std::shared_ptr<Scheduler> Scheduler::with_budget(std::size_t budget) {
    auto scheduler = std::make_shared<Scheduler>();
    // With a budget of 0 no step would ever take an entry from the ready queue.
    scheduler->budget_ = std::max<std::size_t>(budget, 1);
    return scheduler;
}

bool Scheduler::queue_thread(Coroutine coroutine, Arguments arguments, double delay) {
    if (pending() >= kMostPending) {
        ++dropped_;
        return false;
    }
    Pending entry{std::move(coroutine), std::move(arguments), now_ + delay};
    // A NaN wake time fails this comparison and a negative delay lies in the past, so both go
    // straight to the ready queue.
    if (entry.wake > now_) {
        earliest_ = std::min(earliest_, entry.wake);
        timed_.push_back(std::move(entry));
    } else {
        ready_.push_back(std::move(entry));
    }
    return true;
}

bool Scheduler::queue_call(Context context, const Function& function, Arguments arguments) {
    return queue_thread(Coroutine(context, function), std::move(arguments), 0);
}

void Scheduler::wake_timers() {
    if (earliest_ > now_) return;
    // Rebuilt below from the timers that stay.
    earliest_ = kNever;
    // Scripts can see the order in which removal by swapping lets the timers go.
    for (std::size_t position = 0; position < timed_.size();) {
        if (timed_[position].wake <= now_) {
            // The position does not advance here, because the entry swapped in has yet to be
            // checked. Three due timers A, B, C are let go as A, C, B.
            std::swap(timed_[position], timed_.back());
            ready_.push_back(std::move(timed_.back()));
            timed_.pop_back();
        } else {
            earliest_ = std::min(earliest_, timed_[position++].wake);
        }
    }
}

void Scheduler::resume(const Pending& entry) {
    const Context main(entry.coroutine.state().main());
    auto outcome =
        entry.arguments ? entry.coroutine.resume(main, *entry.arguments) : entry.coroutine.resume(main);
    // An error ends only its own coroutine; it is reported and the step goes on.
    if (!outcome) report(std::move(outcome).error());
}

std::size_t Scheduler::step(double now) {
    now_ = now;
    wake_timers();
    std::size_t resumed = 0;
    // The count is taken once, so entries queued by the scripts resumed here wait for the next
    // step. Entries that can no longer be resumed are discarded without using up the budget.
    for (std::size_t due = ready_.size(); due > 0 && resumed < budget_; --due) {
        const Pending entry = std::move(ready_.front());
        ready_.pop_front();
        if (!entry.coroutine.is_resumable()) continue;
        resume(entry);
        ++resumed;
    }
    return resumed;
}

std::size_t Scheduler::run_until_idle(std::size_t most_steps) {
    std::size_t steps = 0;
    for (; steps < most_steps && pending() > 0; ++steps) {
        // With only timers left the clock jumps to the nearest one, and never backwards; otherwise
        // it advances by one frame.
        step(ready_.empty() ? std::max(now_, earliest_) : now_ + kFrameSeconds);
    }
    return steps;
}

void Scheduler::forget_state(const binding::State& state) {
    const auto is_of_state = [&](const Pending& entry) { return &entry.coroutine.state() == &state; };
    std::erase_if(ready_, is_of_state);
    std::erase_if(timed_, is_of_state);
    // The dropped timers may have included the earliest.
    earliest_ = kNever;
    for (const Pending& entry : timed_) earliest_ = std::min(earliest_, entry.wake);
}

}  // namespace script::scheduler

#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "native/zq7.h"

namespace zq7 {

/// State that the host starts and stops, and that any of its threads may reach.
template <class State>
class Slot {
public:
    /// The process's slot for this state. It is never destroyed: host threads may still call during exit.
    static Slot& instance() {
        static Slot* const slot = new Slot;
        return *slot;
    }

    /// Replaces the state; none stops it.
    void set(std::optional<State> state) {
        const std::lock_guard lock(mutex_);
        state_ = std::move(state);
    }

    /// Whether there is a state.
    bool started() {
        const std::lock_guard lock(mutex_);
        return state_.has_value();
    }

    /// Runs `work` on the state under the lock, and gives its answer (ZQ7_OK when it has none) or
    /// ZQ7_NOT_STARTED.
    template <class Work>
    std::int32_t with(Work work) {
        const std::lock_guard lock(mutex_);
        if (!state_) return ZQ7_NOT_STARTED;
        if constexpr (std::is_void_v<std::invoke_result_t<Work, State&>>) {
            work(*state_);
            return ZQ7_OK;
        } else {
            return static_cast<std::int32_t>(work(*state_));
        }
    }

private:
    std::mutex mutex_;
    std::optional<State> state_;
};

}  // namespace zq7

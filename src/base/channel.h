#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

namespace base {

/// A first-in, first-out queue between threads. Either side may close it; what is queued can still be taken.
template <class T>
class Channel {
public:
    /// With a capacity, `send` waits for room.
    explicit Channel(std::size_t capacity = std::numeric_limits<std::size_t>::max()) : capacity_(capacity) {}

    /// False, and the message is dropped, once the channel is closed.
    bool send(T message) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return closed_ || queue_.size() < capacity_; });
        return push(std::move(message));
    }

    /// Like `send`, but drops the message when there is no room.
    bool try_send(T message) {
        const std::lock_guard lock(mutex_);
        return queue_.size() < capacity_ && push(std::move(message));
    }

    /// Waits for the next message; none once the channel is closed and empty.
    std::optional<T> receive() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return closed_ || !queue_.empty(); });
        return pop();
    }

    /// Like `receive`, but gives none after `patience` too.
    std::optional<T> receive_for(std::chrono::nanoseconds patience) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, patience, [this] { return closed_ || !queue_.empty(); });
        return pop();
    }

    /// The next message, if one is there.
    std::optional<T> try_receive() {
        const std::lock_guard lock(mutex_);
        return pop();
    }

    /// Every message that is there now, oldest first.
    std::deque<T> take_all() {
        std::deque<T> taken;
        const std::lock_guard lock(mutex_);
        taken.swap(queue_);
        changed_.notify_all();
        return taken;
    }

    /// Refuses further messages and wakes everyone who waits.
    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }

    /// Closed and empty: nothing will ever come again.
    bool finished() const {
        const std::lock_guard lock(mutex_);
        return closed_ && queue_.empty();
    }

private:
    bool push(T&& message) {
        if (closed_) return false;
        queue_.push_back(std::move(message));
        changed_.notify_all();
        return true;
    }

    std::optional<T> pop() {
        if (queue_.empty()) return std::nullopt;
        std::optional<T> message = std::move(queue_.front());
        queue_.pop_front();
        changed_.notify_all();
        return message;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<T> queue_;
    const std::size_t capacity_;
    bool closed_ = false;
};

}  // namespace base

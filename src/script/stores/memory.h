#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace script::memorystore {

/// The contents of one place's memory stores. Sorted and hash maps of one name are one map; queues are
/// apart. Values are JSON texts, times are seconds on the scheduler's clock, and nothing is ever saved.
class Memory {
public:
    /// The value under a key, unless it has expired.
    std::optional<std::string> get(std::string_view map, std::string_view key, double now) const;

    /// Replaces the value under a key. It expires `ttl` seconds after `now`, or never.
    void set(std::string_view map, std::string_view key, std::string value, std::optional<double> ttl,
             double now);

    /// Removes a key and answers its value, even an expired one.
    std::optional<std::string> remove(std::string_view map, std::string_view key);

    /// The first `count` live (key, value) pairs in the byte order of the keys, or in its reverse.
    std::vector<std::pair<std::string, std::string>> range(std::string_view map, bool ascending,
                                                           std::size_t count, double now) const;

    /// Appends to a queue.
    void push(std::string_view queue, std::string value);

    /// Takes up to `count` values off a queue for good, oldest first.
    std::vector<std::string> read(std::string_view queue, std::size_t count);

    /// How many values wait in a queue.
    std::size_t queued(std::string_view queue) const;

private:
    struct Held {
        std::string value;
        std::optional<double> expires;

        bool alive_at(double now) const { return !expires || *expires > now; }
    };

    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<ByName<Held>> maps_;
    ByName<std::deque<std::string>> queues_;
};

}  // namespace script::memorystore

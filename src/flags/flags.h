#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/text.h"

namespace flags {

/// The number of a "Log" flag that an override has set.
struct LogLevel {
    std::int64_t level;

    bool operator==(const LogLevel&) const = default;
};

/// A flag's value. The view is a text of the built-in tables, and behaves just as an owned text does.
using Value = std::variant<bool, std::int64_t, LogLevel, std::string_view, std::string>;

/// The number of an integer or a log level.
std::optional<std::int64_t> number_of(const Value& value);

/// The text of either text kind; the view lives as long as `value`.
std::optional<std::string_view> text_of(const Value& value);

/// Flag names with their values as text.
using Pairs = std::map<std::string, std::string, std::less<>>;

/// When a flag may change.
enum class Lifetime : std::uint8_t { Fixed, Dynamic, Synchronised };

/// `Dynamic` for a name that begins with "DF", `Synchronised` for "SF", else `Fixed`.
Lifetime lifetime_of(std::string_view name);

/// What one pass of overrides did.
struct Applied {
    /// Names that the store does not hold.
    std::vector<std::string> absent;
    /// Names that a frozen store no longer changes.
    std::vector<std::string> frozen;
    /// Names that tell no kind, or whose value is not of that kind.
    std::vector<std::string> rejected;
    /// How many values were written.
    std::size_t applied = 0;
};

/// Named configuration values. Any thread may use it; a reader sees all of a batch of changes or none.
class Flags {
public:
    /// A store of the shipped defaults.
    Flags();

    /// Whether the store holds the name.
    bool known(std::string_view name) const;

    /// How many names the store holds.
    std::size_t count() const;

    /// A copy of the value.
    std::optional<Value> get(std::string_view name) const;

    /// True only for the boolean true.
    bool flag(std::string_view name) const;

    /// The number of an integer or a log level, else 0.
    std::int64_t integer(std::string_view name) const;

    /// The text of a text flag, else empty.
    std::string text(std::string_view name) const;

    /// From now on `apply` leaves the `Fixed` flags alone.
    void freeze() { frozen_ = true; }

    /// Whether `freeze` has been called.
    bool is_frozen() const { return frozen_; }

    /// Adds a flag, unless the store holds that name.
    void add(std::string name, Value value);

    /// Writes each pair, typed by its text and never by its name. Returns how many names are new.
    std::size_t learn(const Pairs& pairs);

    /// Learns the quoted pairs of an application-settings document, however ill-formed it is.
    std::size_t learn_settings(std::string_view document);

    /// Overrides flags that the store holds, each typed by its name's prefix.
    Applied apply(const Pairs& pairs);

    /// Applies lines of "name = value"; a line that begins with "#" or "//" is a comment.
    Applied apply_overrides(std::string_view text);

private:
    mutable std::shared_mutex mutex_;
    base::TextMap<Value> values_;
    std::atomic<bool> frozen_ = false;
};

}  // namespace flags

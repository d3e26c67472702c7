#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include <benchmark/benchmark.h>

namespace bench {

/// The bound that a figure must keep.
struct Limit {
    double value;
    bool is_ceiling;
};

constexpr Limit at_most(double value) {
    return {value, true};
}

constexpr Limit at_least(double value) {
    return {value, false};
}

/// A measurement with a limit. Define one at namespace scope and the program prints its line.
struct Figure {
    Figure(std::string_view name, Limit limit, std::function<double()> measure);
};

/// One round of a measurement. It answers the seconds that count, so that it can leave its set-up out.
using Trial = std::function<double()>;

/// How long one call of `work` takes.
double seconds(const std::function<void()>& work);

/// The fastest round of `numerator` over the fastest of `denominator`. The two take turns, so that a
/// busy spell of the machine hits both.
double trial_ratio(const Trial& numerator, const Trial& denominator);

/// `trial_ratio` for work that needs no set-up.
double ratio(const std::function<void()>& numerator, const std::function<void()>& denominator);

/// How many times this thread has called `operator new`.
std::size_t allocations();

/// The bytes of heap that the process holds now.
std::size_t heap_bytes();

}  // namespace bench

/*
 * Collects figures as their constructors run, before `main`, then measures the chosen ones in
 * turn. For each, `main` forks a child that measures, prints the line and hands its verdict back
 * as an exit status. The timing helpers compare fastest rounds, and the replaced global `operator
 * new` feeds the allocation count.
 */
#include "support/figure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Entry {
    std::string name;
    Limit limit;
    std::function<double()> measure;
};

// A static inside the function is built on first use, so figures in other source files can
// register whatever the order of initialisation.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

thread_local std::size_t allocation_count = 0;

bool report(const Entry& entry) {
    const double measured = entry.measure();
    const auto [limit, is_ceiling] = entry.limit;
    // A NaN fails both comparisons, so it counts as not kept.
    const bool kept = is_ceiling ? measured <= limit : measured >= limit;
    fmt::print("{:<72}  {:>10.2f}  {} {:<6}  {}\n", entry.name, measured, is_ceiling ? "<=" : ">=", limit,
               kept ? "ok" : "over");
    std::fflush(stdout);
    return kept;
}

/// Each figure gets a process of its own, or it would inherit the scattered heap of those before it.
bool report_apart(const Entry& entry) {
    const pid_t child = fork();
    // The child must exit here, or it would return into `main`'s loop and measure the remaining
    // figures too.
    if (child == 0) std::exit(report(entry) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A failed fork, or a child that a signal killed, falls through and counts as not kept.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        return WEXITSTATUS(status) == EXIT_SUCCESS;
    fmt::print(stderr, "{}: the measurement did not finish\n", entry.name);
    return false;
}

}  // namespace

Figure::Figure(std::string_view name, Limit limit, std::function<double()> measure) {
    entries().push_back({std::string(name), limit, std::move(measure)});
}

double seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double trial_ratio(const Trial& numerator, const Trial& denominator) {
    constexpr int kFewestRounds = 7;
    const auto deadline = Clock::now() + std::chrono::milliseconds(1500);
    double top = std::numeric_limits<double>::infinity();
    double bottom = top;
    // Goes on until both 7 rounds and 1.5 seconds are done: rounds of 10 ms run about 150 times,
    // rounds of one second 7 times.
    for (int round = 0; round < kFewestRounds || Clock::now() < deadline; ++round) {
        top = std::min(top, numerator());
        bottom = std::min(bottom, denominator());
    }
    return top / bottom;
}

double ratio(const std::function<void()>& numerator, const std::function<void()>& denominator) {
    return trial_ratio([&] { return seconds(numerator); }, [&] { return seconds(denominator); });
}

std::size_t allocations() {
    return allocation_count;
}

std::size_t heap_bytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps directly are counted in `hblkhd`, not in `uordblks`.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace bench

void* operator new(std::size_t size) {
    // The default array and nothrow forms call this one, so they are counted as well; the
    // over-aligned forms are not.
    ++bench::allocation_count;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

/// Measures every figure, or those whose name holds the one argument.
int main(int argc, char** argv) {
    bool all_kept = true;
    for (const bench::Entry& entry : bench::entries()) {
        // `&=` does not short-circuit, so a figure that fails does not keep later ones from
        // running.
        if (argc < 2 || entry.name.contains(argv[1])) all_kept &= bench::report_apart(entry);
    }
    return all_kept ? EXIT_SUCCESS : EXIT_FAILURE;
}

/*
 * Starts the script state for a run and drives it. `start_core` finds the content folder, starts
 * the core GUI from it and wraps the resulting VM and the runtime in a `Core`; a failure on the
 * way is printed and gives nothing. After that `step` moves the scripts' clock, while `settle`
 * works at the time already reached.
 */
#include "client/coregui/core.h"

#include <fmt/format.h>

#include "base/print.h"
#include "client/coregui/start.h"
#include "client/startup/content_folders.h"
#include "client/startup/logfile.h"
#include "script/character/spawn.h"

namespace client {

Core::Core(std::shared_ptr<script::runtime::Runtime> shared, script::vm::Vm state,
           const base::Path& executable_folder, Clock::time_point now)
    : runtime(std::move(shared)),
      vm(std::move(state)),
      started(now),
      animations(animations_root(executable_folder)),
      characters(script::character::fonts_root(executable_folder)) {}

void Core::step(Clock::time_point now) const {
    // The scheduler gets seconds since the start: a `now` 2.5 s after `started` gives 2.5.
    vm.step(runtime->scheduler(), std::chrono::duration<double>(now - started).count());
}

void Core::settle() const {
    // Passing the scheduler its own time lets pending events run without making timed waits any
    // shorter.
    runtime->step(runtime->scheduler().now());
    vm.collect();
}

std::optional<Core> start_core(std::shared_ptr<script::runtime::Runtime> runtime,
                               const base::Path& executable_folder, corescripts::Set set,
                               std::span<const std::string> arguments, Core::Clock::time_point now) {
    const std::optional<base::Path> content = corescripts::content_root(executable_folder);
    if (!content) {
        base::print("corescripts: no content folder next to the executable");
        return std::nullopt;
    }
    auto started = coregui::start_with(runtime, *content, set, arguments);
    if (!started) {
        base::print_error("corescripts: " + started.error().text);
        return std::nullopt;
    }
    logfile::report(logfile::Level::Info, fmt::format("corescripts: {} registered, {} modules",
                                                      started->registered, started->modules));
    warn_of(started->problems, "  ");
    // Problems with single scripts were only warned of, so the core still starts without them.
    return Core(std::move(runtime), std::move(started->vm), executable_folder, now);
}

}  // namespace client

#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/files.h"
#include "client/coregui/character.h"
#include "client/coregui/corescripts.h"
#include "script/vm/vm.h"

namespace client {

/// The one script state of a run, with what its scripts and characters need from the install.
struct Core {
    using Clock = std::chrono::steady_clock;

    /// Finds the animations and the stock characters around the executable's folder.
    Core(std::shared_ptr<script::runtime::Runtime> shared, script::vm::Vm state,
         const base::Path& executable_folder, Clock::time_point now);

    dod::dom::Dom& dom() const { return runtime->dom(); }
    script::Context context() const { return vm.context(); }

    /// One frame of the scripts, whose clock counts from `started`.
    void step(Clock::time_point now) const;

    /// Lets the scripts answer the events since their last step, without moving their clock.
    void settle() const;

    std::shared_ptr<script::runtime::Runtime> runtime;
    script::vm::Vm vm;
    Clock::time_point started;
    std::optional<base::Path> animations;
    coregui::CharacterLoader characters;
};

/// Starts the core GUI on the runtime, and prints and logs how that went.
std::optional<Core> start_core(std::shared_ptr<script::runtime::Runtime> runtime,
                               const base::Path& executable_folder, corescripts::Set set,
                               std::span<const std::string> arguments, Core::Clock::time_point now);

}  // namespace client

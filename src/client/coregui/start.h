#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "base/files.h"
#include "client/coregui/corescripts.h"
#include "client/coregui/problem.h"
#include "script/vm/vm.h"

namespace client::coregui {

/// A core GUI whose starter script has run. Its other scripts start at the state's first step.
struct Started {
    script::vm::Vm vm;
    Problems problems;
    /// How many core scripts the runtime knows by name.
    std::size_t registered = 0;
    /// How many modules were planted for them.
    std::size_t modules = 0;
};

/// A state for the client's own scripts, which the place's share.
script::vm::VmResult<script::vm::Vm> core_state(std::shared_ptr<script::runtime::Runtime> runtime);

/// Completes the runtime's tree and starts that set of core scripts from the content folder. Fails only when
/// there is no state, or the starter script is missing or fails. The 2020 set gets a nameless local player at
/// once if the launch arguments ask to join a place.
script::vm::VmResult<Started> start_with(const std::shared_ptr<script::runtime::Runtime>& runtime,
                                         const base::Path& content, corescripts::Set set,
                                         std::span<const std::string> arguments = {});

}  // namespace client::coregui

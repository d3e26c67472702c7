#pragma once

#include <cstddef>

#include "client/coregui/problem.h"
#include "script/vm/vm.h"

/// What becomes of a place's GUI and scripts when they arrive. Called again, each takes only what is new.
namespace client::placecontent {

/// What `run_local_scripts` did.
struct LocalRun {
    Problems problems;
    /// How many screen GUIs the tree shows.
    std::size_t screens = 0;
    std::size_t started = 0;
};

/// Copies a branch under the parent, which may lie inside it. Refs in the copy keep their targets.
void clone_into(dod::dom::Dom& dom, dod::Id source, dod::Id parent);

/// Copies each child of StarterGui whose name the local PlayerGui lacks. Answers how many.
std::size_t fill_the_player_gui(script::runtime::Runtime& runtime);

/// Queues every LocalScript that is neither a template nor one of the player scripts.
LocalRun run_local_scripts(const script::vm::Vm& vm);

}  // namespace client::placecontent

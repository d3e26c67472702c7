#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "client/coregui/problem.h"
#include "script/vm/vm.h"

/// Starts scripts that lie in the tree. Each keeps the origin of its source, wherever it stands.
namespace client::coregui {

/// Whether the class is exactly Script or LocalScript.
bool is_script(const dod::dom::Instance& instance);

/// Whether the script is enabled, has a source that is not blank, and was not taken by `launch_once`.
bool awaits_launch(const dod::dom::Instance& script);

/// Compiles the script's source and queues it for the next step. False when it has none, or adds a problem.
bool launch(const script::vm::Vm& vm, dod::Id script, std::string_view chunk_name, Problems& problems);

/// Marks each script as taken and launches it under its own name. Answers how many started.
std::size_t launch_once(const script::vm::Vm& vm, std::span<const dod::Id> scripts, Problems& problems);

}  // namespace client::coregui

#pragma once

#include <cstddef>
#include <string_view>

#include "base/files.h"
#include "script/vm/vm.h"

/// The steps that bring up the Lua app that runs without a game.
namespace client::staged_app {

/// The script that starts it, from the app's folder.
inline constexpr std::string_view kStarter = "Mobile/LuaAppStarterScript.lua";

/// How many modules a tree got.
struct Planted {
    std::size_t modules = 0;
    std::size_t packages = 0;
};

/// Fills an empty runtime's tree with the little of a game that the app expects, and with its modules.
Planted plant(script::runtime::Runtime& runtime, const base::Path& content, const base::Path& app);

/// The chunk that stores the app's policy and theme.
script::vm::VmResult<script::Bytecode> shell_chunk();

/// Queues a starter as a LocalScript that has no parent.
script::vm::VmResult<> start(const script::vm::Vm& vm, std::string_view name,
                             const script::Bytecode& starter);

}  // namespace client::staged_app

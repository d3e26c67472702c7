#pragma once

#include <functional>
#include <string_view>

#include "support/script_place.h"

namespace bench {

/// How often a loop runs its statement.
inline constexpr int kUnitsPerLoop = 200'000;

/// Work that costs `kUnitsPerLoop` units in the place's state.
std::function<void()> unit_loop(const support::ScriptPlace& place);

/// What one run of a Luau statement costs, in reads through a Luau `__index` function in the same state.
/// The statement sees the locals that `setup` declares, and `sink`, which it may assign.
double script_units(const support::ScriptPlace& place, std::string_view setup, std::string_view statement);

}  // namespace bench

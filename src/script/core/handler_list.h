#pragma once

#include <set>

#include "script/binding/table.h"

/// Functions in a plain table, each under a number that is never used twice. The collector sees such a list,
/// so it needs no clean-up.
namespace script::signal {

/// Adds a function to the list, and answers a table with `Connected`, `Disconnect` and `disconnect`.
Table add_handler(Context context, const Table& list, const Function& handler);

/// The keys of the list's functions, in the order in which they were added.
std::set<double> handler_numbers(const Table& list);

}  // namespace script::signal

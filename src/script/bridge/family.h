#pragma once

#include <span>

#include "script/binding/bind.h"
#include "script/bridge/handle.h"
#include "script/core/enum_values.h"
#include "script/core/tree.h"

namespace script::bridge {

/// A table of methods that every instance answers. The build collects them: a file named `<name>_methods.cpp`
/// defines `Family script::bridge::<name>_methods()`.
using Family = std::span<const Method>;

/// A body that only checks its receiver and answers no values.
inline void do_nothing(const Handle&) {}

/// A body that answers a constant: `{"IsStudio", bind<fixed<false>>}`.
template <auto Answer>
auto fixed(const Handle&) {
    return Answer;
}

/// A body that answers a new, empty table.
inline Table empty_table(Context context, const Handle&) {
    return Table(context);
}

}  // namespace script::bridge

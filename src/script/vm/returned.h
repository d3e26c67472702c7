#pragma once

#include <string>
#include <variant>
#include <vector>

#include "script/binding/value.h"

namespace script::vm {

/// A plain copy of a script value, which outlives its state.
struct Returned {
    using Nil = std::monostate;
    using List = std::vector<Returned>;

    /// A table is read as a sequence, up to eight deep. Whatever has no plain form becomes its description.
    static Returned of(Value value, int depth = 0);

    std::variant<Nil, bool, double, std::string, List> value;

    bool operator==(const Returned&) const = default;
};

}  // namespace script::vm

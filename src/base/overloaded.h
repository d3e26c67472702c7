#pragma once

namespace base {

/// Several lambdas as one visitor.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace base

#pragma once

#include <cstdlib>

#include "support/rewriting.h"

/// Stops unless the tree that a reader made is whole, and both writers make files of it that read back or
/// refuse it as their readers would.
inline void check_rewriting(const dod::dom::Dom& dom) {
    if (support::rewriting_fault(dom)) std::abort();
}

#pragma once

#include "dod/dom.h"

namespace dod::dom {

/// Tells a cache that reads only instances of certain classes when it is stale, and lets it sleep through
/// whatever happens in the rest of the tree.
class ClassWatch {
public:
    /// Watches the classes for which `is_watched` holds.
    explicit ClassWatch(bool (*is_watched)(Name class_name)) : is_watched_(is_watched) {}

    /// Whether, since the last call, a watched instance was written, gained or lost a child, or moved, alone
    /// or with an ancestor. True when in doubt: at first, for another tree, and after very large moves.
    bool take_change(const Dom& dom);

private:
    bool was_written(const Dom& dom) const;
    bool was_carried(const Dom& dom) const;

    bool (*is_watched_)(Name);
    /// The revision of the last call; 0 before the first.
    Revision seen_ = 0;
};

}  // namespace dod::dom

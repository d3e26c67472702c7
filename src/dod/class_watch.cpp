#include "dod/class_watch.h"

#include <algorithm>

namespace dod::dom {
namespace {

// A script that moves a large model back and forth must not buy a search of it with each move.
constexpr std::size_t kMostSearched = 4096;

}  // namespace

bool ClassWatch::take_change(const Dom& dom) {
    if (dom.revision() == seen_) return false;
    const bool changed = !dom.changes_since(seen_) || was_written(dom) || was_carried(dom);
    seen_ = dom.revision();
    return changed;
}

bool ClassWatch::was_written(const Dom& dom) const {
    return std::ranges::any_of(dom.class_names(), [&](Name class_name) {
        return dom.class_revision(class_name) > seen_ && is_watched_(class_name);
    });
}

// A move leaves no mark on the descendants, so they have to be looked at.
bool ClassWatch::was_carried(const Dom& dom) const {
    if (dom.structure_revision() <= seen_) return false;
    const std::span<const Change> changes = *dom.changes_since(seen_);
    std::size_t searched = 0;
    for (const Change& change : changes) {
        if (change.kind != Change::Kind::Moved) continue;
        for (auto id = dom.next_below(change.id, change.id); id; id = dom.next_below(change.id, *id)) {
            if (++searched > kMostSearched || is_watched_(dom.get(*id).class_name)) return true;
        }
    }
    return false;
}

}  // namespace dod::dom

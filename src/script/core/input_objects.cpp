/*
 * Puts off the destruction of objects that scripts still refer to until a moment when the tree may
 * be changed.
 */
#include "script/core/input_objects.h"

#include <utility>

namespace script::runtime {

// The id must have been counted by `hold` before, as the entry is used without a check.
void InputObjects::release(dod::Id id) {
    const auto found = held_.find(id);
    if (--found->second.references > 0) return;
    if (found->second.retired) released_.push_back(id);
    held_.erase(found);
}

void InputObjects::retire(dod::dom::Dom& dom, dod::Id id) {
    const auto found = held_.find(id);
    if (found == held_.end()) return dom.destroy(id);
    found->second.retired = true;
    dom.reparent(id, std::nullopt);
}

void InputObjects::destroy_released(dod::dom::Dom& dom) {
    // The list is emptied before the loop. An id that was held again meanwhile is only marked and
    // detached once more.
    for (const dod::Id id : std::exchange(released_, {})) retire(dom, id);
}

}  // namespace script::runtime

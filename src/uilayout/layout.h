#pragma once

#include <vector>

#include "dod/dom.h"
#include "uilayout/box.h"
#include "uilayout/sizing.h"

/// Where GUI objects lie within their parent. It knows nothing of drawing, so scripts can ask it too.
namespace uilayout {

/// A GUI object, or the root of a GUI, with its place. Valid until the tree is written.
struct Placed {
    dod::Id id = 0;
    Box box;
    /// The product of the UIScales of this object and of those above it. It magnifies what the object holds.
    float zoom = 1;
    Modifiers modifiers;
};

/// The GUI objects among the children, in child order, placed by the parent's layout or else by their own
/// Position. Those that are not visible, or whose place is not finite, are left out.
std::vector<Placed> place_children(const dod::dom::Dom& dom, const Placed& parent);

/// The largest right and bottom edge, from the parent's corner, of what a list or grid places in a parent of
/// the size `available`. Zero for any other instance, and for a layout without a parent.
Pair content_size(const dod::dom::Dom& dom, dod::Id layout, Pair available);

}  // namespace uilayout

#pragma once

#include "dod/dom.h"
#include "uilayout/box.h"

namespace uilayout {

/// The first child of each class that bears on an instance's geometry, or null. Valid until the tree is
/// written.
struct Modifiers {
    const dod::dom::Instance* layout = nullptr;  ///< A list or a grid.
    const dod::dom::Instance* padding = nullptr;
    const dod::dom::Instance* scale = nullptr;
    const dod::dom::Instance* size_limits = nullptr;
    const dod::dom::Instance* aspect_ratio = nullptr;
    const dod::dom::Instance* text_size_limits = nullptr;

    /// Looks through the instance's children once.
    static Modifiers of(const dod::dom::Dom& dom, dod::Id id);

    /// The factor of the UIScale; 1 without one.
    float zoom() const;

    /// What the UIPadding leaves of a box.
    Box pad(Box box, float zoom) const;

    /// The size that the constraints and the UIScale make of a wanted one, in a parent that has `room`.
    Pair constrain(Pair wanted, Pair room, float zoom) const;
};

/// The size that an object's Size and SizeConstraint ask for in a parent that has `room`.
Pair wanted_size(const dod::dom::Instance& object, Pair room, float zoom);

}  // namespace uilayout

/*
 * Decides how large an object becomes before it is placed. `wanted_size` resolves the object's own
 * properties, and `Modifiers::constrain` then applies the size limits, the aspect ratio and the
 * scale, in that order. `Modifiers::of` gathers the instances these steps read, and `pad` yields
 * the area in which children are measured.
 */
#include "uilayout/sizing.h"

#include <algorithm>

#include "uilayout/properties.h"

namespace uilayout {
namespace {

using dod::dom::Instance;

constexpr std::int32_t kRelativeXX = 1;
constexpr std::int32_t kRelativeYY = 2;
constexpr std::int32_t kScaleWithParentSize = 1;
constexpr std::int32_t kDominantHeight = 1;

Pair keep_aspect_ratio(const Instance& constraint, Pair size, Pair room) {
    const float ratio = number(constraint, "AspectRatio"_name, 1);
    // Written as a negation so that NaN is turned away along with zero and negative ratios.
    if (!(ratio > 0) || std::isinf(ratio)) return size;

    // The ratio is width over height. Bounds of 200 by 50 with a ratio of 2 allow a width of
    // min(200, 100) = 100, and so a height of 50.
    const auto widest_within = [&](Pair bounds) { return std::min(bounds[0], bounds[1] * ratio); };
    float width = widest_within(size);
    if (whole(constraint, "AspectType"_name, 0) == kScaleWithParentSize) {
        const bool by_height = whole(constraint, "DominantAxis"_name, 0) == kDominantHeight;
        // Here one axis of the wanted size leads and the other may grow past it, up to the room:
        // 200 by 50 with a ratio of 2 becomes 200 by 100 when the width leads.
        width = std::min(by_height ? size[1] * ratio : size[0], widest_within(room));
    }
    return {width, width / ratio};
}

}  // namespace

Modifiers Modifiers::of(const dod::dom::Dom& dom, dod::Id id) {
    // In the order of `modifier_classes`.
    static constexpr std::array kSlots{
        &Modifiers::layout,      &Modifiers::layout,       &Modifiers::padding,          &Modifiers::scale,
        &Modifiers::size_limits, &Modifiers::aspect_ratio, &Modifiers::text_size_limits,
    };
    const auto classes = modifier_classes();
    Modifiers found;
    for (const dod::Id child : dom.children(id)) {
        const Instance& instance = dom.get(child);
        const auto row = std::ranges::find(classes, instance.class_name);
        if (row == classes.end()) continue;
        const Instance*& slot = found.*kSlots[row - classes.begin()];
        if (!slot) slot = &instance;
    }
    return found;
}

float Modifiers::zoom() const {
    // A negative scale counts as 0, so it shrinks the object to nothing instead of flipping it.
    return scale ? std::max(number(*scale, "Scale"_name, 1), 0.0f) : 1;
}

Box Modifiers::pad(Box box, float zoom) const {
    if (!padding) return box;
    const auto side = [&](dod::Name property, std::size_t axis) {
        return resolve(padding->get_or(property, dod::types::UDim{}), box.size[axis], zoom);
    };
    Box inner = inset_screen(box.size, {side("PaddingLeft"_name, 0), side("PaddingTop"_name, 1),
                                        side("PaddingRight"_name, 0), side("PaddingBottom"_name, 1)});
    // `inset_screen` measures from a corner at zero, so the box's own position is added
    // afterwards.
    for (const std::size_t axis : {0, 1}) inner.position[axis] += box.position[axis];
    return inner;
}

Pair Modifiers::constrain(Pair wanted, Pair room, float inherited_zoom) const {
    if (size_limits) {
        const Pair least = pair(*size_limits, "MinSize"_name);
        const Pair most = pair(*size_limits, "MaxSize"_name, {10'000, 10'000});
        for (const std::size_t axis : {0, 1}) {
            wanted[axis] =
                std::fmax(std::fmin(wanted[axis], most[axis] * inherited_zoom), least[axis] * inherited_zoom);
        }
    }
    if (aspect_ratio) wanted = keep_aspect_ratio(*aspect_ratio, wanted, room);
    // The object's own scale comes after the limits, so a width held to 100 with a scale of 2
    // becomes 200.
    return {wanted[0] * zoom(), wanted[1] * zoom()};
}

Pair wanted_size(const Instance& object, Pair room, float zoom) {
    const std::int32_t relative_to = whole(object, "SizeConstraint"_name, 0);
    // `room` is a copy, so both shares can be taken from one axis: in a room of 300 by 200, half
    // of each gives 150 by 150.
    if (relative_to == kRelativeXX) room[1] = room[0];
    if (relative_to == kRelativeYY) room[0] = room[1];
    return resolve(object.get_or("Size"_name, dod::types::UDim2{}), room, zoom);
}

}  // namespace uilayout

#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "dod/dom.h"
#include "uilayout/box.h"

/// How GUI properties are read. A value that is missing or of another kind gives the fallback.
namespace uilayout {

/// A number of any numeric kind.
float number(const dod::dom::Instance& object, dod::Name property, float fallback);

/// An enum item's value, or a number of any numeric kind cut to a whole one.
std::int32_t whole(const dod::dom::Instance& object, dod::Name property, std::int32_t fallback);

/// A Vector2.
Pair pair(const dod::dom::Instance& object, dod::Name property, Pair fallback = {});

/// A share of `extent` plus an offset, which `zoom` magnifies.
inline float resolve(dod::types::UDim length, float extent, float zoom) {
    return extent * length.scale + static_cast<float>(length.offset) * zoom;
}

inline Pair resolve(dod::types::UDim2 lengths, Pair extent, float zoom) {
    return {resolve(lengths.x, extent[0], zoom), resolve(lengths.y, extent[1], zoom)};
}

/// The height of a line of the object's text: TextSize, else FontSize, else 14; at least 1.
float text_size(const dod::dom::Instance& object);

/// The margins that GuiService keeps free: left, top, right, bottom.
using Insets = std::array<float, 4>;

/// The tree's insets; zero where it gives none.
Insets inset_of(const dod::dom::Dom& dom);

/// What the insets leave of a screen.
Box inset_screen(Pair screen, Insets insets);

/// Whether the class is that of a GUI object: one that has a Size and a Position.
bool is_gui_object(dod::Name class_name);

/// The classes whose instances arrange, pad, magnify or constrain their parent or its children.
std::span<const dod::Name> modifier_classes();

/// Whether instances of the class can change where a GUI object lies: objects, modifiers and GuiService.
bool bears_on_layout(dod::Name class_name);

}  // namespace uilayout

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "dod/dom.h"

/// What scripts are told about the geometry of GUI objects, without running the layout. All in pixels.
namespace script::gui_query {

using Vector2 = dod::types::Vector2;

/// The top left corner and the extent of a rectangle.
struct Box {
    Vector2 position;
    Vector2 size;

    bool operator==(const Box&) const = default;
};

/// The margins of the screen that GUI objects keep clear of.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// The extent of a text at a font size.
using Measure = std::function<Vector2(std::string_view text, float size)>;

/// Has this thread measure texts with the function. Without one, their extents are estimated.
void use_font(Measure measure);

/// Whether this thread has a measuring function.
bool has_font();

/// Whether the class is or derives from GuiBase2d.
bool is_gui_base(dod::Name class_name);

/// The insets stored in the first GuiService.
Insets inset_of(const dod::dom::Dom& dom);

/// What the insets leave of the screen.
Box inset_screen(Vector2 screen, Insets insets);

/// Where its own and its ancestors' Size, Position and DivaduPoint put a GUI object. The inset screen for any
/// other GUI base, and zero for the rest.
Box absolute(const dod::dom::Dom& dom, dod::Id id, Vector2 screen);

/// The extent of the instance's stored Text, unwrapped.
Vector2 text_bounds(const dod::dom::Dom& dom, dod::Id id);

/// The extent of a text whose lines wrap between words at `frame_width`. Only a width above 0 wraps, and only
/// with a measuring function.
Vector2 text_size(std::string_view text, float font_size, float frame_width);

/// A GUI base with its extent.
struct Sized {
    dod::Id id;
    Vector2 size;

    bool operator==(const Sized&) const = default;
};

/// Every live GUI base once, with the size that `absolute` gives it. A GUI object comes before its children.
std::vector<Sized> absolute_sizes(const dod::dom::Dom& dom, Vector2 screen);

}  // namespace script::gui_query

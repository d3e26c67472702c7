/*
 * Reads loosely typed properties into plain numbers, so that the layout code need not care how a
 * value is stored, and holds the class lists that decide what takes part in layout. The readers
 * give a fallback for what they cannot use, and `text_size` and `inset_of` build on them.
 * `inset_screen` serves both the screen's margins and the padding in `Modifiers::pad`.
 */
#include "uilayout/properties.h"

#include <algorithm>

#include "base/result.h"
#include "base/saturate.h"

namespace uilayout {

using dod::dom::Instance;

float number(const Instance& object, dod::Name property, float fallback) {
    return static_cast<float>(object.number(property).value_or(fallback));
}

std::int32_t whole(const Instance& object, dod::Name property, std::int32_t fallback) {
    const dod::types::Variant* value = object.get(property);
    if (!value) return fallback;
    // An enum item and a plain number with the same value give the same result, so callers can
    // compare either with their constants.
    if (const auto* item = value->get_if<dod::types::Enum>())
        return base::saturate<std::int32_t>(item->value);
    return base::saturate<std::int32_t>(value->number().value_or(fallback));
}

Pair pair(const Instance& object, dod::Name property, Pair fallback) {
    const auto* value = object.get_if<dod::types::Vector2>(property);
    return value ? Pair{value->x, value->y} : fallback;
}

float text_size(const Instance& object) {
    static constexpr float kFontSizes[] = {8, 9, 10, 11, 12, 14, 18, 24, 36, 48, 28, 32, 42, 60, 96};
    constexpr std::int32_t kSize14 = 5;
    // The number is read first and then serves as the fallback for reading an enum item, so either
    // kind works. A negative number becomes a huge unsigned one, falls past the table and gives
    // 12.
    const auto plain = static_cast<std::uint32_t>(object.get_or("FontSize"_name, kSize14));
    const std::uint32_t item = object.get_or("FontSize"_name, dod::types::Enum{plain}).value;
    const float named = item < std::size(kFontSizes) ? kFontSizes[item] : 12;
    // `fmax` ignores a NaN operand, so a TextSize that is NaN gives 1.
    return std::fmax(number(object, "TextSize"_name, named), 1.0f);
}

Insets inset_of(const dod::dom::Dom& dom) {
    const Instance& service = dom.get(TRY_OR({}, dom.find_class("GuiService"_name)));
    return {number(service, "GuiInsetLeft"_name, 0), number(service, "GuiInsetTop"_name, 0),
            number(service, "GuiInsetRight"_name, 0), number(service, "GuiInsetBottom"_name, 0)};
}

// A screen 800 wide with 10 on the left and 30 on the right leaves 760 at x = 10. Insets larger
// than the screen leave a size of 0, still placed at the left and top inset.
Box inset_screen(Pair screen, Insets insets) {
    const auto [left, top, right, bottom] = insets;
    return {{left, top},
            {std::fmax(screen[0] - left - right, 0.0f), std::fmax(screen[1] - top - bottom, 0.0f)}};
}

bool is_gui_object(dod::Name class_name) {
    static const std::array classes{
        "Frame"_name,       "TextLabel"_name, "ImageLabel"_name,     "TextButton"_name,
        "ImageButton"_name, "TextBox"_name,   "ScrollingFrame"_name, "ViewportFrame"_name,
        "Scale9Frame"_name, "GuiButton"_name, "GuiLabel"_name,       "GuiObject"_name,
    };
    return std::ranges::find(classes, class_name) != classes.end();
}

// `Modifiers::of` uses the index of a class in this list to choose a slot, so a change here needs
// the same change in its `kSlots`. The array is static, which keeps the returned span valid.
std::span<const dod::Name> modifier_classes() {
    static const std::array classes{
        "UIListLayout"_name,
        "UIGridLayout"_name,
        "UIPadding"_name,
        "UIScale"_name,
        "UISizeConstraint"_name,
        "UIAspectRatioConstraint"_name,
        "UITextSizeConstraint"_name,
    };
    return classes;
}

bool bears_on_layout(dod::Name class_name) {
    return is_gui_object(class_name) || std::ranges::count(modifier_classes(), class_name) != 0 ||
           class_name == "GuiService"_name;
}

}  // namespace uilayout

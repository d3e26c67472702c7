#include "script/input/gui_query.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/result.h"
#include "base/text.h"
#include "base/utf8.h"
#include "script/core/tree.h"
#include "script/reflection/classes.h"

namespace script::gui_query {
namespace {

using dod::dom::Dom;
using dod::dom::Instance;
using dod::types::UDim2;

constexpr std::size_t kMostAncestors = 64;

/// By the number of the Enum.FontSize item.
constexpr float kFontSizes[] = {8, 9, 10, 11, 12, 14, 18, 24, 36, 48, 28, 32, 42, 60, 96};

thread_local Measure font;

bool is_gui_object(const Instance& instance) {
    return classes::is_a(instance.class_name, "GuiObject"_name);
}

Vector2 resolve(UDim2 value, Vector2 whole) {
    return {whole.x * value.x.scale + static_cast<float>(value.x.offset),
            whole.y * value.y.scale + static_cast<float>(value.y.offset)};
}

Box place_within(Box parent, const Instance& object) {
    const Vector2 size = resolve(object.get_or("Size"_name, UDim2{}), parent.size);
    const Vector2 offset = resolve(object.get_or("Position"_name, UDim2{}), parent.size);
    const Vector2 pivot = object.get_or("DivaduPoint"_name, Vector2{});
    return {{parent.position.x + (offset.x - size.x * pivot.x),
             parent.position.y + (offset.y - size.y * pivot.y)},
            size};
}

float font_size_of(const Instance& instance) {
    if (const auto size = instance.number("TextSize"_name)) return static_cast<float>(*size);
    const std::uint32_t item = TRY_OR(14, tree::small_integer(instance, "FontSize"_name));
    return item < std::size(kFontSizes) ? kFontSizes[item] : 12;
}

/// As if every character were half as wide as it is high.
Vector2 estimate(std::string_view text, float size) {
    const std::vector<std::string_view> lines = base::split(text, '\n');
    std::size_t longest = 0;
    for (const std::string_view line : lines) longest = std::max(longest, base::utf8::length(line));
    return {size * static_cast<float>(longest) * 0.5f, size * static_cast<float>(lines.size())};
}

}  // namespace

void use_font(Measure measure) {
    font = std::move(measure);
}

bool has_font() {
    return static_cast<bool>(font);
}

bool is_gui_base(dod::Name class_name) {
    return classes::is_a(class_name, "GuiBase2d"_name);
}

Insets inset_of(const Dom& dom) {
    const Instance& service = dom.get(TRY_OR(Insets{}, dom.find_class("GuiService"_name)));
    const auto side = [&](dod::Name property) {
        return static_cast<float>(service.number(property).value_or(0));
    };
    return {side("GuiInsetLeft"_name), side("GuiInsetTop"_name), side("GuiInsetRight"_name),
            side("GuiInsetBottom"_name)};
}

Box inset_screen(Vector2 screen, Insets insets) {
    return {{insets.left, insets.top},
            {std::fmax(screen.x - insets.left - insets.right, 0.0f),
             std::fmax(screen.y - insets.top - insets.bottom, 0.0f)}};
}

Box absolute(const Dom& dom, dod::Id id, Vector2 screen) {
    if (!dom.contains(id) || !is_gui_base(dom.get(id).class_name)) return {};
    std::array<const Instance*, 1 + kMostAncestors> chain;
    std::size_t length = 0;
    for (std::optional<dod::Id> at = id; at && length < chain.size() && is_gui_object(dom.get(*at));
         at = dom.get(*at).parent) {
        chain[length++] = &dom.get(*at);
    }
    Box box = inset_screen(screen, inset_of(dom));
    while (length > 0) box = place_within(box, *chain[--length]);
    return box;
}

Vector2 text_bounds(const Dom& dom, dod::Id id) {
    if (!dom.contains(id)) return {};
    const std::string_view text = tree::text_of(dom.get(id), "Text"_name).value_or("");
    if (text.empty()) return {};
    const float size = std::fmax(font_size_of(dom.get(id)), 1.0f);
    return font ? font(text, size) : estimate(text, size);
}

}  // namespace script::gui_query

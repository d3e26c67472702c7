/*
 * Works out where GUI objects lie from their stored properties, and how large texts are from a
 * measuring function or an estimate. For one instance, absolute climbs to the outermost GUI object
 * and then places each box inside the one before, starting from the inset screen. For the whole
 * tree, absolute_sizes walks down instead and reuses the size just found for each parent. Both
 * resolve sizes through size_within, which keeps their answers equal.
 */
#include "script/input/gui_query.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/result.h"
#include "base/text.h"
#include "base/utf8.h"
#include "script/core/tree.h"
#include "script/reflection/classes.h"
#include "uilayout/properties.h"

namespace script::gui_query {
namespace {

using dod::dom::Dom;
using dod::dom::Instance;
using dod::types::UDim2;

// Limits the climb in absolute. The walk in descend uses the same limit, so that both agree on
// objects nested deeper than this.
constexpr std::size_t kMostAncestors = 64;

// Belongs to one thread, so each thread that is to measure needs its own use_font call. While it
// is empty, texts are estimated.
thread_local Measure font;

bool is_gui_object(const Instance& instance) {
    return classes::is_a(instance.class_name, "GuiObject"_name);
}

// Scale is a share of the whole and offset is added in pixels: a scale of 0.5 with an offset of
// -10 in a width of 200 gives 90.
Vector2 resolve(UDim2 value, Vector2 whole) {
    return {whole.x * value.x.scale + static_cast<float>(value.x.offset),
            whole.y * value.y.scale + static_cast<float>(value.y.offset)};
}

Vector2 size_within(Vector2 parent, const Instance& object) {
    return resolve(object.get_or("Size"_name, UDim2{}), parent);
}

Box place_within(Box parent, const Instance& object) {
    const Vector2 size = size_within(parent.size, object);
    const Vector2 offset = resolve(object.get_or("Position"_name, UDim2{}), parent.size);
    // The pivot is a share of the object's own size. In a parent 800 wide at x = 0, an object 100
    // wide with a position scale of 0.5 and a pivot of 0.5 starts at 400 - 50 = 350.
    const Vector2 pivot = object.get_or("DivaduPoint"_name, Vector2{});
    return {{parent.position.x + (offset.x - size.x * pivot.x),
             parent.position.y + (offset.y - size.y * pivot.y)},
            size};
}

/// Whether the instance is reached from its parent, and so needs no walk of its own.
bool lies_in_gui_object(const Dom& dom, dod::Id id) {
    // An instance without a parent starts a walk of its own. So does one below a destroyed parent,
    // because descend does not enter destroyed instances.
    const Instance& parent = dom.get(TRY_OR(false, dom.get(id).parent));
    return !parent.destroyed && is_gui_object(parent);
}

std::vector<dod::Id> outermost_bases(const Dom& dom) {
    std::vector<dod::Id> found;
    for (const dod::Name class_name : dom.class_names()) {
        if (!is_gui_base(class_name)) continue;
        for (const dod::Id id : dom.of_class(class_name)) {
            if (!lies_in_gui_object(dom, id)) found.push_back(id);
        }
    }
    // The ids were gathered class by class. Sorting makes the order of the walks depend on the ids
    // alone.
    std::ranges::sort(found);
    return found;
}

/// Lists `top` and, in pre-order, the GUI bases that its chains of GUI objects hold.
void descend(const Dom& dom, dod::Id top, Vector2 screen, std::vector<Sized>& list) {
    // The GUI objects above the one in hand.
    std::vector<Sized> path;
    for (std::optional<dod::Id> id = top; id;) {
        const Instance& instance = dom.get(*id);
        const bool listed = !instance.destroyed && is_gui_base(instance.class_name);
        const bool is_object = listed && is_gui_object(instance);
        while (!path.empty() && path.back().id != instance.parent) path.pop_back();
        if (listed) {
            // The pops above leave the parent at the end of the path, so its size is at hand
            // without another climb. The path is empty for `top`, and beyond 64 ancestors absolute
            // must answer, since it cuts its chain there.
            const bool follows_parent = is_object && !path.empty() && path.size() <= kMostAncestors;
            list.push_back({*id, follows_parent ? size_within(path.back().size, instance)
                                                : absolute(dom, *id, screen).size});
        }
        if (is_object) path.push_back(list.back());
        // Only GUI objects are entered. Bases below anything else are not missed, because
        // outermost_bases lists them as starts of their own.
        id = is_object ? dom.next_below(top, *id) : dom.skip_below(top, *id);
    }
}

/// As if every character were half as wide as it is high.
Vector2 estimate(std::string_view text, float size) {
    const std::vector<std::string_view> lines = base::split(text, '\n');
    std::size_t longest = 0;
    for (const std::string_view line : lines) longest = std::max(longest, base::utf8::length(line));
    // At size 10, a line of 2 characters and one of 3 give 3 * 10 * 0.5 = 15 wide and 2 * 10 = 20
    // high.
    return {size * static_cast<float>(longest) * 0.5f, size * static_cast<float>(lines.size())};
}

/// Breaks after spaces. A word that is too wide stands alone on its line.
Vector2 measure_wrapped(std::string_view text, float size, float frame_width) {
    float widest = 0;
    std::size_t lines = 0;
    for (std::string_view rest : base::split(text, '\n')) {
        float width = 0;
        ++lines;
        while (!rest.empty()) {
            // The word keeps its trailing space, whose width therefore counts. Taking the minimum
            // before adding 1 matters for the last word: find then gives npos, and npos + 1 would
            // wrap to 0, yield an empty word and loop for ever.
            const std::string_view word = rest.substr(0, std::min(rest.find(' '), rest.size()) + 1);
            const float word_width = font(word, size).x;
            // Requiring width > 0 keeps a wide first word from leaving an empty line above it. In
            // a frame of 100, words of 60, 50 and 120 take three lines, and the widest is 120.
            if (frame_width > 0 && width > 0 && width + word_width > frame_width) {
                width = 0;
                ++lines;
            }
            width += word_width;
            widest = std::fmax(widest, width);
            rest.remove_prefix(word.size());
        }
    }
    return {widest, size * static_cast<float>(lines)};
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
    const auto [left, top, right, bottom] = uilayout::inset_of(dom);
    return {left, top, right, bottom};
}

Box inset_screen(Vector2 screen, Insets insets) {
    const auto [at, size] =
        uilayout::inset_screen({screen.x, screen.y}, {insets.left, insets.top, insets.right, insets.bottom});
    return {{at[0], at[1]}, {size[0], size[1]}};
}

Box absolute(const Dom& dom, dod::Id id, Vector2 screen) {
    if (!dom.contains(id) || !is_gui_base(dom.get(id).class_name)) return {};
    std::array<const Instance*, 1 + kMostAncestors> chain;
    std::size_t length = 0;
    // Stops at the first ancestor that is not a GUI object. For a GUI base that is no GUI object
    // itself the chain stays empty, and the result is the inset screen.
    for (std::optional<dod::Id> at = id; at && length < chain.size() && is_gui_object(dom.get(*at));
         at = dom.get(*at).parent) {
        chain[length++] = &dom.get(*at);
    }
    // The chain runs from the object outwards and is used up from its end, because each box needs
    // that of its parent first.
    Box box = inset_screen(screen, inset_of(dom));
    while (length > 0) box = place_within(box, *chain[--length]);
    return box;
}

Vector2 text_bounds(const Dom& dom, dod::Id id) {
    if (!dom.contains(id)) return {};
    const std::string_view text = tree::text_of(dom.get(id), "Text"_name).value_or("");
    if (text.empty()) return {};
    const float size = uilayout::text_size(dom.get(id));
    return font ? font(text, size) : estimate(text, size);
}

Vector2 text_size(std::string_view text, float font_size, float frame_width) {
    // Sizes below 1 are raised to 1. As fmax prefers a number to a NaN, a NaN becomes 1 too.
    const float size = std::fmax(font_size, 1.0f);
    return font ? measure_wrapped(text, size, frame_width) : estimate(text, size);
}

std::vector<Sized> absolute_sizes(const Dom& dom, Vector2 screen) {
    std::vector<Sized> list;
    for (const dod::Id top : outermost_bases(dom)) descend(dom, top, screen, list);
    return list;
}

}  // namespace script::gui_query

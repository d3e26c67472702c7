/*
 * Tells scripts when the layout has given a GUI object or the content of a list or grid layout a
 * new size. `note_what_resized` does nothing unless the watched classes or the screen changed;
 * otherwise it measures everything again and compares it with the sizes remembered in
 * `KnownSizes`.
 */
#include "client/coregui/resized.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "script/input/gui_query.h"
#include "uilayout/layout.h"
#include "uilayout/properties.h"

namespace client::coregui {
namespace {

using dod::Id;
using dod::dom::Dom;
using uilayout::Pair;

/// The bits settle it for NaN and the infinities, which no difference can.
bool is_unmoved(float before, float now) {
    return std::abs(now - before) < 0.01f ||
           std::bit_cast<std::uint32_t>(before) == std::bit_cast<std::uint32_t>(now);
}

/// Answers whether the size is news.
bool learn(KnownSizes& known, Id id, Pair size) {
    const auto [entry, is_new] = known.sizes.try_emplace(id, size);
    if (!is_new && std::ranges::equal(entry->second, size, is_unmoved)) return false;
    // Stored only when it is news, so that slow drift adds up. From 100, the sizes 100.004 and
    // 100.008 pass as unmoved, but 100.012 is reported.
    entry->second = size;
    return true;
}

std::vector<Id> layouts_of(const Dom& dom) {
    std::vector<Id> layouts;
    // Merging needs both lists in ascending order, and keeps the result so.
    std::ranges::merge(dom.of_class("UIListLayout"_name), dom.of_class("UIGridLayout"_name),
                       std::back_inserter(layouts));
    return layouts;
}

Pair content_size(const Dom& dom, Id layout, dod::types::Vector2 screen) {
    const std::optional<Id> parent = dom.get(layout).parent;
    // A layout without a parent is measured in a room of zero size.
    const auto room = parent ? script::gui_query::absolute(dom, *parent, screen).size : dod::types::Vector2{};
    return uilayout::content_size(dom, layout, {room.x, room.y});
}

bool bears_on_sizes(dod::Name class_name) {
    return uilayout::bears_on_layout(class_name) || script::gui_query::is_gui_base(class_name);
}

}  // namespace

KnownSizes::KnownSizes() : watch(bears_on_sizes) {}

void note_what_resized(script::runtime::Runtime& runtime, Pair screen, KnownSizes& known) {
    const Dom& dom = runtime.dom();
    // `take_change` stands first so that it runs on each call; after the screen comparison it
    // would be skipped whenever the screen differs.
    if (!known.watch.take_change(dom) && screen == known.screen) return;
    known.screen = screen;
    std::erase_if(known.sizes, [&](const auto& entry) { return dom.get(entry.first).destroyed; });

    const dod::types::Vector2 extent{screen[0], screen[1]};
    for (const auto& [id, size] : script::gui_query::absolute_sizes(dom, extent)) {
        if (learn(known, id, {size.x, size.y})) runtime.note_changed(id, "AbsoluteSize"_name);
    }
    for (const Id layout : layouts_of(dom)) {
        if (learn(known, layout, content_size(dom, layout, extent))) {
            runtime.note_changed(layout, "AbsoluteContentSize"_name);
        }
    }
}

}  // namespace client::coregui

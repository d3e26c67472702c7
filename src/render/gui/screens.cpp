/*
 * Collects the GUI roots to draw and sorts them. `screens` asks `Whereabouts` about each root of
 * the listed classes, drops the hidden and disabled ones, and sorts by a key whose parts decide in
 * turn. `Whereabouts` climbs from an object to a known ancestor or the root, then works back down.
 */
#include "render/gui/screens.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <tuple>

#include "uilayout/properties.h"

namespace render::gui {
namespace {

const auto& screen_classes() {
    static const std::array classes{"ScreenGui"_name, "GuiMain"_name, "PlayerGui"_name, "CoreGui"_name};
    return classes;
}

}  // namespace

bool is_screen_gui(dod::Name class_name) {
    return std::ranges::count(screen_classes(), class_name) != 0;
}

std::vector<dod::Id> screens(const dod::dom::Dom& dom) {
    Whereabouts whereabouts(dom);
    // Tuples compare from left to right, and `Core` is declared after `Game`, so it sorts above on
    // an equal DisplayOrder.
    std::vector<std::tuple<std::int32_t, Whereabouts::Place, dod::Id>> keyed;
    for (const dod::Name class_name : screen_classes()) {
        for (const dod::Id id : dom.of_class(class_name)) {
            const dod::dom::Instance& root = dom.get(id);
            const Whereabouts::Place place = whereabouts.of(id);
            if (place == Whereabouts::Place::Hidden || !root.get_or("Enabled"_name, true)) continue;
            keyed.emplace_back(uilayout::whole(root, "DisplayOrder"_name, 0), place, id);
        }
    }
    std::ranges::sort(keyed);
    const auto ids = std::views::elements<2>(keyed);
    return {ids.begin(), ids.end()};
}

Whereabouts::Place Whereabouts::of(dod::Id id) {
    std::vector<dod::Id> unknown;
    std::optional<dod::Id> above = id;
    for (; above && !known_.contains(*above); above = dom_.get(*above).parent) unknown.push_back(*above);

    // Without a known ancestor, `unknown` ends with the root; it cannot be empty then, since `id`
    // itself went in.
    Place place = above ? known_[*above] : of_root(unknown.back());
    for (const dod::Id step : std::views::reverse(unknown)) {
        const dod::Name class_name = dom_.get(step).class_name;
        // Hidden is final: nothing further down turns it back, and a CoreGui below it stays
        // hidden.
        if (class_name == "StarterGui"_name || class_name == "StarterPack"_name) place = Place::Hidden;
        if (class_name == "CoreGui"_name && place == Place::Game) place = Place::Core;
        known_[step] = place;
    }
    return place;
}

// A place that was only loaded has its services as roots, and no DataModel to be taken out of.
Whereabouts::Place Whereabouts::of_root(dod::Id id) const {
    const bool in_game = dom_.get(id).class_name == "DataModel"_name || !dom_.find_class("DataModel"_name);
    return in_game ? Place::Game : Place::Hidden;
}

}  // namespace render::gui

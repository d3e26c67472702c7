/*
 * Prints what the tree and a finished layout hold, as text for a person to read. Its functions
 * only read the tree, so a listing does not change the picture that follows.
 */
#include "client/dev/ui_list.h"

#include <fmt/ranges.h>

#include "base/print.h"
#include "render/gui/screens.h"
#include "script/character/animation.h"
#include "script/core/tree.h"

namespace client::ui_list {
namespace {

using dod::dom::Dom;
using dod::dom::Instance;

template <class... Types>
void say(fmt::format_string<Types...> format, Types&&... arguments) {
    base::print(fmt::format(format, std::forward<Types>(arguments)...));
}

void print_screens(const Dom& dom) {
    std::size_t enabled = 0, disabled = 0;
    // Ids run from 0 to the size of the tree, and destroyed instances still hold theirs, so they
    // have to be skipped here.
    for (dod::Id id = 0; id < dom.size(); ++id) {
        const Instance& screen = dom.get(id);
        if (screen.destroyed || !render::gui::is_screen_gui(screen.class_name)) continue;
        if (screen.class_name == "PlayerGui"_name) continue;
        // A screen that does not store the property counts as enabled.
        const bool shows = screen.get_or("Enabled"_name, true);
        ++(shows ? enabled : disabled);
        say("screen {:<30} {:<10} enabled={} under {}", dom.name(id), screen.class_name.text(), shows,
            screen.parent ? std::string_view(dom.name(*screen.parent)) : "");
    }
    say("screens: {} enabled, {} disabled", enabled, disabled);
}

// Needs a rectangle whose instance is set and has a parent, since both are read without a check.
void print_rect(const Dom& dom, const render::gui::Rect& rect, render::gui::Pair screen) {
    const Instance& object = dom.get(*rect.instance);
    // The clip is cut to the screen: on one of 1280 by 720, a right edge at 5000 is printed as
    // 1280.
    const render::gui::Edges clip = rect.clip.within({0, 0, screen[0], screen[1]});
    say("  {:<26} {:<14} at {:6.0f},{:6.0f} size {:6.0f}x{:<6.0f} z{} "
        "clip {:5.0f},{:5.0f},{:5.0f},{:5.0f} under {} {}",
        dom.name(*rect.instance), object.class_name.text(), rect.position[0], rect.position[1], rect.size[0],
        rect.size[1], rect.layer, clip.left, clip.top, clip.right, clip.bottom,
        script::tree::full_name(dom, *object.parent), rect.text.empty() ? "" : '"' + rect.text + '"');
}

}  // namespace

void print_character(const Dom& dom, dod::Id model) {
    std::vector<std::string> parts;
    // Starts at the model itself, so it heads the list, and then steps through what lies below it
    // until nothing is left.
    for (std::optional at = model; at; at = dom.next_below(model, *at)) {
        parts.push_back(fmt::format("{}({})", dom.name(*at), dom.get(*at).class_name.text()));
    }
    say("character: {}", parts);
}

void print_gui(const Dom& dom, std::span<const render::gui::Rect> rects, render::gui::Pair screen) {
    print_screens(dom);
    // Keeps the order of the layout, so that the lines can be compared with it one by one.
    for (const render::gui::Rect& rect : rects) print_rect(dom, rect, screen);
}

void print_animations(const Dom& dom, dod::Id humanoid, std::size_t joints_posed) {
    std::vector<std::string_view> names;
    // The names are views into the tree, which must stay unchanged until they are printed.
    for (const dod::Id track : script::animation::playing_on(dom, humanoid)) names.push_back(dom.name(track));
    say("animation: playing {}, rig posed {}", names, joints_posed);
}

}  // namespace client::ui_list

/*
 * Prints a text summary of the GUI for diagnosis. `print_listing` goes from the whole to the
 * parts: counts from the tree, the inset and screen sizes, the scheduler's errors, and then one
 * line for each of the first rects. It only reads the state it is given.
 */
#include "client/coregui/listing.h"

#include <fmt/ranges.h>

#include "base/print.h"
#include "render/gui/layout.h"
#include "script/reflection/classes.h"

namespace client::coregui {
namespace {

using dod::dom::Dom;
using render::gui::Rect;

// Limits the detail lines only: of 20 rects 14 are described, though the count line still says 20.
constexpr std::size_t kMostRects = 14;

/// By `render::gui::Kind`.
constexpr std::string_view kKinds[] = {"Frame", "Text", "Image", "Viewport"};

std::size_t count_gui_objects(const Dom& dom) {
    std::size_t count = 0;
    for (const dod::Name class_name : dom.class_names()) {
        // Goes class by class and asks `is_a`, so that classes derived from GuiObject are counted
        // too.
        if (script::classes::is_a(class_name, "GuiObject"_name)) count += dom.of_class(class_name).size();
    }
    return count;
}

std::vector<std::string> screen_names(const Dom& dom) {
    std::vector<std::string> names;
    for (const dod::Id id : render::gui::screens(dom)) {
        names.push_back(fmt::format("{}({})", dom.name(id), dom.get(id).class_name.text()));
    }
    return names;
}

std::string describe(const Rect& rect, const render::images::Atlas& atlas) {
    // The colours and edges are turned into arrays because fmt's range support can print those as
    // they are.
    const auto channels = [](render::Rgba c) { return std::array{c.r, c.g, c.b, c.a}; };
    const auto sides = [](render::gui::Edges e) { return std::array{e.left, e.top, e.right, e.bottom}; };
    // The kind's number indexes `kKinds`, so that table must keep the enum's order and gain an
    // entry with each new kind. "known" tells whether the atlas has an entry for the image, which
    // helps to tell a missing picture from a misplaced rect.
    return fmt::format("  {} at {} size {} colour {} text \"{}\" ink {} rect {} image {} known {}",
                       kKinds[std::to_underlying(rect.kind)], rect.position, rect.size,
                       channels(rect.background), rect.text, channels(rect.text_colour),
                       rect.image_rect ? fmt::format("{}", sides(*rect.image_rect)) : "none", rect.image,
                       atlas.get(rect.image).has_value());
}

}  // namespace

void print_listing(const script::runtime::Runtime& runtime, std::span<const Rect> rects,
                   const render::images::Atlas& atlas, const render::Target& window) {
    const Dom& dom = runtime.dom();
    base::print(fmt::format("ui: {} instances, {} gui objects, screens {}", dom.size(),
                            count_gui_objects(dom), screen_names(dom)));
    base::print(fmt::format("ui: inset {}", render::gui::inset_of(dom)));
    base::print(fmt::format("ui: {} rects, screen [{}, {}], window {}x{}, scale {}", rects.size(),
                            runtime.screen().x, runtime.screen().y, window.width, window.height,
                            window.gui_scale));

    const std::vector<std::string>& errors = runtime.scheduler().errors();
    // The heading is left out when there are no errors, and the loop below then prints nothing
    // either.
    if (!errors.empty()) base::print(fmt::format("ui: {} faults", errors.size()));
    for (const std::string& error : errors) base::print("  " + error);
    // `first` must not be asked for more than the span holds, hence the minimum: 5 rects give 5
    // lines.
    for (const Rect& rect : rects.first(std::min(rects.size(), kMostRects)))
        base::print(describe(rect, atlas));
}

}  // namespace client::coregui

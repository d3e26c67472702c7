/*
 * Builds the list of rectangles that a frame or a picture draws over the world. `Pass::run` lets
 * the scripts settle first, then lays out billboards and screens, notes new sizes, adds panels,
 * name tags and the cursor, and last hands the list to the atlas. `lay_out_picture` follows the
 * same drawing order but runs no scripts and touches no state of a `Pass`.
 */
#include "client/coregui/pass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "client/coregui/listing.h"
#include "client/coregui/name_tags.h"
#include "client/frame/timed.h"
#include "render/gui/billboard.h"
#include "script/input/guiservice.h"
#include "script/input/input.h"

namespace client::coregui {
namespace {

using render::gui::Pair;
using render::gui::Rect;

// The count starts at 0, so the first pass lists, and then passes 120, 240 and so on.
constexpr std::uint64_t kPassesBetweenListings = 120;

/// Replaces `rects` with the billboards and then the screens.
void lay_out(const dod::dom::Dom& dom, const render::scene::Camera& camera, Pair screen,
             const std::vector<Rect>& screens, std::vector<Rect>& rects) {
    std::vector<Rect> billboards;
    std::uint32_t order = 0;
    render::billboard::draw(dom, camera, screen, billboards, order);

    // Writing over the last frame's rectangles spares their texts an allocation each.
    rects.resize(billboards.size() + screens.size());
    // The billboards are moved in first, and `out` marks where the screens begin. With 2
    // billboards and 5 screen rectangles, the screens start at index 2 of 7. The screens are
    // copied, since the caller's list may be a cache.
    std::ranges::copy(screens, std::ranges::move(billboards, rects.begin()).out);
}

/// The rectangles of the enabled screens, as `render::gui::ScreenCache` lays them out, but of that subject.
std::vector<Rect> screens_of(const dod::dom::Dom& dom, Pair screen, Subject subject) {
    render::gui::Whereabouts whereabouts(dom);
    std::vector<Rect> rects;
    for (const dod::Id root : render::gui::screens(dom)) {
        const bool clients_own = whereabouts.of(root) == render::gui::Whereabouts::Place::Core;
        if (subject == Subject::Game && clients_own) continue;
        std::ranges::move(render::gui::layout(dom, root, screen), std::back_inserter(rects));
    }
    return rects;
}

void add_name_tags(const dod::dom::Dom& dom, const PassInput& input, Pair screen, std::vector<Rect>& rects) {
    const auto tags = name_tags(dom, input.own_character);
    std::ranges::move(render::nametag::draw(tags, input.camera, screen), std::back_inserter(rects));
}

}  // namespace

// A window 1920 by 1080 pixels at scale 1.5 is 1280 by 720 units. The floor of 0.01 keeps a scale
// of zero from dividing.
Pair gui_size(const render::Target& window) {
    const float scale = std::fmax(window.gui_scale, 0.01f);
    return {static_cast<float>(window.width) / scale, static_cast<float>(window.height) / scale};
}

render::Target picture_of(const render::Target& window, std::uint32_t width, std::uint32_t height) {
    const auto [gui_width, gui_height] = gui_size(window);
    const float scale = std::fmin(static_cast<float>(width) / std::fmax(gui_width, 1.0f),
                                  static_cast<float>(height) / std::fmax(gui_height, 1.0f));
    return {width, height, scale};
}

bool lay_out_picture(const Core& core, const PassInput& input, const render::Target& picture, Subject subject,
                     const render::content::Resolver& resolver, std::optional<render::images::Atlas>& atlas,
                     std::vector<Rect>& rects) {
    const Pair screen = gui_size(picture);
    lay_out(core.dom(), input.camera, screen, screens_of(core.dom(), screen, subject), rects);
    stats::draw(input.panels, input.figures, rects);
    add_name_tags(core.dom(), input, screen, rects);
    if (!atlas) atlas.emplace();
    return atlas->take_from(resolver, rects) > 0;
}

Pass::Pass() : lists_(std::getenv("TARNEL_UI") != nullptr) {}

PassResult Pass::run(const Core& core, const PassInput& input, const render::content::Resolver& resolver,
                     std::optional<render::images::Atlas>& atlas, std::vector<Rect>& rects) {
    script::runtime::Runtime& runtime = *core.runtime;
    const Pair screen = gui_size(input.window);
    // Set before the scripts settle, so that they meet the same size that the layout below uses.
    runtime.set_screen(screen[0], screen[1]);

    timed(times_.lua, [&] { core.settle(); });
    timed(times_.console,
          [&] { lines_said_ = script::input::say_the_new_lines(core.context(), lines_said_); });
    if (input.message) {
        // The second settling lets the scripts answer the error before the layout, so their
        // response can show in this same frame.
        script::guiservice::set_error_message(core.context(), *input.message);
        core.settle();
    }

    timed(times_.layout,
          [&] { lay_out(core.dom(), input.camera, screen, screens_.rects(core.dom(), screen), rects); });
    timed(times_.resized, [&] { note_what_resized(runtime, screen, sizes_); });
    stats::draw(input.panels, input.figures, rects);
    timed(times_.tags, [&] { add_name_tags(core.dom(), input, screen, rects); });

    // The cursor comes after the tags to lie above them, but before the atlas step, which must see
    // its rectangle too.
    PassResult result{.cursor_drawn = draw_cursor(runtime, input.cursor, rects)};
    timed(times_.atlas, [&] {
        if (!atlas) atlas.emplace();
        result.atlas_grew = atlas->take_from(resolver, rects) > 0;
    });
    if (lists_ && passes_++ % kPassesBetweenListings == 0)
        print_listing(runtime, rects, *atlas, input.window);
    return result;
}

}  // namespace client::coregui

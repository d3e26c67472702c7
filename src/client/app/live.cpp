/*
 * Opens the window and its renderer, and keeps the size and scale that frames are drawn at. Each
 * stage of open needs the one before it: the context comes from the window and is made current
 * before a renderer is built on it, and the assets go into that renderer. A stage that fails ends
 * the opening with an empty result.
 */
#include "client/app/live.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/number_text.h"
#include "base/print.h"
#include "client/app/icon.h"
#include "client/app/renderer_assets.h"
#include "client/startup/install.h"
#include "client/startup/logfile.h"

namespace client {
namespace {

using logfile::Level;

// Puts one message in the log, on standard error and in a notice. The return value is there so
// that a caller can report and leave in a single return statement.
std::nullopt_t give_up(std::string_view what, std::string_view detail) {
    const std::string text = fmt::format("{}\n\n{}", what, detail);
    logfile::write(Level::Error, text);
    base::print_error_lines(text);
    notice::tell(text);
    return std::nullopt;
}

}  // namespace

Live::Live(std::shared_ptr<platform::Window> opened, render::Renderer made)
    : window(std::move(opened)), renderer(std::move(made)) {}

std::optional<Live> Live::open(platform::ActiveLoop& loop, const base::Path& folder,
                               const dod::dom::Dom& place, const render::content::Resolver& resolver) {
    auto window = loop.open_window("Tarnel", window_icon());
    if (!window) return give_up("Tarnel could not open a drawing surface.", window.error());
    (*window)->set_cursor_visible(false);

    const auto context = (*window)->open_context();
    if (!context) {
        return give_up(
            "Tarnel found no graphics adapter it can draw with.",
            "                on linux this usually means there is no opengl es 3 driver installed.");
    }
    if (!(*context)->make_current()) {
        return give_up("Tarnel could not open a graphics device.", "the context cannot be made current");
    }
    auto renderer = render::Renderer::from_parts(*context);
    if (!renderer) {
        base::print_error("renderer: " + renderer.error().text);
        return std::nullopt;
    }
    base::print(fmt::format("adapter: {} on OpenGL ES", renderer->adapter_name()));
    logfile::report(Level::Info, "surface format: RGBA8 drawn as RGBA8");

    // Both locals are moved from here, so the rest has to go through live.
    Live live(*std::move(window), *std::move(renderer));
    load_renderer_assets(live.renderer, folder, place, resolver);
    const platform::PixelSize size = live.window->inner_size();
    // resize ignores an empty size, which would leave the renderer without its first depth view. A
    // window of 0 by 0 therefore starts as 1 by 1.
    live.resize({std::max(size.width, 1u), std::max(size.height, 1u)});
    const float scale = live.window->scale_factor();
    live.set_gui_scale(scale);
    logfile::report(Level::Info, "gui scale: " + base::number_text(scale));
    return live;
}

void Live::resize(platform::PixelSize size) {
    if (size.width == 0 || size.height == 0) return;
    if (size == platform::PixelSize{target_.width, target_.height}) return;
    target_.width = size.width;
    target_.height = size.height;
    renderer.depth_view(size.width, size.height);
}

void Live::set_gui_scale(float scale) {
    // Keeps the scale above zero. As fmax passes over a NaN, that becomes 0.01 too.
    target_.gui_scale = std::fmax(scale, 0.01f);
}

}  // namespace client

#pragma once

#include <memory>
#include <optional>

#include "base/files.h"
#include "client/coregui/pass.h"
#include "dod/dom.h"
#include "platform/event_loop.h"
#include "render/content/resolver.h"
#include "render/renderer.h"
#include "uilayout/box.h"

namespace client {

/// The window, and the renderer that draws in it.
class Live {
public:
    /// Opens both and loads the renderer's assets from the install around `folder`, reporting each step. None
    /// when there is nothing to draw with.
    static std::optional<Live> open(platform::ActiveLoop& loop, const base::Path& folder,
                                    const dod::dom::Dom& place, const render::content::Resolver& resolver);

    std::shared_ptr<platform::Window> window;
    render::Renderer renderer;

    /// Draws at this size from now on, unless it is empty.
    void resize(platform::PixelSize size);

    /// Sets the physical pixels to a GUI unit.
    void set_gui_scale(float scale);

    /// The size and scale at which frames are drawn.
    const render::Target& target() const { return target_; }

    /// The window's size in GUI units.
    uilayout::Pair gui_size() const { return coregui::gui_size(target_); }

private:
    Live(std::shared_ptr<platform::Window> opened, render::Renderer made);

    render::Target target_;
};

}  // namespace client

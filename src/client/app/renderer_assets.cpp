#include "client/app/renderer_assets.h"

#include <fmt/format.h>

#include "base/print.h"
#include "client/coregui/corescripts.h"
#include "client/startup/logfile.h"
#include "render/boot.h"
#include "render/text/bake.h"
#include "script/input/gui_query.h"

namespace client {
namespace {

using logfile::Level;

void load_font(render::Renderer& renderer, const base::Path& content) {
    const auto file = render::text::find_font(content);
    if (!file) return base::print("font: none found");
    auto baked = render::text::bake_all(content);
    if (!baked) return base::print_error("font: " + baked.error());

    renderer.font = std::make_shared<const render::text::Font>(*std::move(baked));
    base::print(fmt::format("font: {} glyphs from {}", renderer.font->glyph_count(), file->string()));
    script::gui_query::use_font([font = renderer.font](std::string_view text, float size) {
        const auto [width, height] = font->measure(text, size);
        return dod::types::Vector2{width, height};
    });
}

void load_sky_and_surfaces(render::Renderer& renderer, const base::Path& folder, const base::Path& content) {
    auto sky = render::sky::find_platform_sky(folder);
    if (!sky) sky = render::sky::find_sky_root(content);
    if (!sky) return base::print("sky: no sky textures found");
    const std::string prefix = render::sky::prefix_for(*sky);
    const auto faces = render::sky::load_faces(*sky, prefix);
    if (!faces) return base::print_error("sky: " + faces.error());

    renderer.load_sky(*faces);
    base::print(fmt::format("sky: {} {}px from {}", prefix, faces->size, sky->string()));
    load_celestial(renderer, content);

    const base::Path platform_folder = sky->parent_path().parent_path();
    if (const auto count = renderer.load_materials(platform_folder)) {
        logfile::report(Level::Info, fmt::format("materials: {} loaded", *count));
    }
    if (const auto count = renderer.load_water(platform_folder)) {
        logfile::report(Level::Info, fmt::format("water: {} frames", *count));
    }
}

}  // namespace

void load_celestial(render::Renderer& renderer, const base::Path& content) {
    const auto sun = base::read_file(content / "sky/sun.jpg");
    const auto moon = base::read_file(content / "sky/moon.jpg");
    if (!sun || !moon) return logfile::report(Level::Warning, "sky: no sun or moon beside the content");
    renderer.load_celestial(*sun, *moon);
    if (renderer.has_celestial()) logfile::report(Level::Info, "sky: sun and moon loaded");
}

void load_renderer_assets(render::Renderer& renderer, const base::Path& folder, const dod::dom::Dom& place,
                          const render::content::Resolver& resolver) {
    const auto content = corescripts::content_root(folder);
    if (!content) return;
    load_font(renderer, *content);
    load_sky_and_surfaces(renderer, folder, *content);

    const auto studs = renderer.load_studs_from(folder);
    base::print(studs ? fmt::format("studs: {}x{} atlas", (*studs)[0], (*studs)[1])
                      : "studs: no atlas found, parts will be plain");
    base::print(fmt::format("particles: {} sheets", renderer.load_particles_from(*content)));
    if (const auto side = render::boot::load_place_sky(renderer, place, resolver)) {
        logfile::report(Level::Info, fmt::format("sky: the place brings its own, {}px", *side));
    }
}

}  // namespace client

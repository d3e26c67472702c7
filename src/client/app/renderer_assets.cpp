/*
 * Finds the assets of an install and hands them to the renderer, reporting as it goes.
 * load_renderer_assets runs the loaders in order: the font, the install's sky with its materials
 * and water, the studs, the particles and then the place's sky. Most loaders return nothing,
 * because a missing asset is reported or passed over and the next one is tried.
 */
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
    // The file found only decides whether to go on and names the source in the printed line. The
    // baking itself starts from the content folder.
    const auto file = render::text::find_font(content);
    if (!file) return base::print("font: none found");
    auto baked = render::text::bake_all(content);
    if (!baked) return base::print_error("font: " + baked.error());

    base::print(fmt::format("font: {} glyphs from {}", baked->glyph_count(), file->string()));
    use_font(renderer, *std::move(baked));
}

void load_sky_and_surfaces(render::Renderer& renderer, const base::Path& folder, const base::Path& content) {
    const auto sky = find_sky(folder, content);
    if (!sky) return base::print("sky: no sky textures found");
    // The folder for materials and water is worked out from the sky's, so without a readable sky
    // neither is loaded.
    if (!load_sky(renderer, *sky)) return;
    load_celestial(renderer, content);

    // Two levels up: a sky folder a/b/c gives a.
    const base::Path platform_folder = sky->parent_path().parent_path();
    if (const auto count = renderer.load_materials(platform_folder)) {
        logfile::report(Level::Info, fmt::format("materials: {} loaded", *count));
    }
    if (const auto count = renderer.load_water(platform_folder)) {
        logfile::report(Level::Info, fmt::format("water: {} frames", *count));
    }
}

}  // namespace

void use_font(render::Renderer& renderer, render::text::Font font) {
    renderer.font = std::make_shared<const render::text::Font>(std::move(font));
    // The function holds its own share of the font, so it can outlive the renderer. Setting
    // renderer.font alone would leave scripts measuring with the old font, so a change of font has
    // to come through here.
    script::gui_query::use_font([font = renderer.font](std::string_view text, float size) {
        const auto [width, height] = font->measure(text, size);
        return dod::types::Vector2{width, height};
    });
}

std::optional<base::Path> find_sky(const base::Path& folder, const base::Path& content) {
    const auto sky = render::sky::find_platform_sky(folder);
    return sky ? sky : render::sky::find_sky_root(content);
}

bool load_sky(render::Renderer& renderer, const base::Path& sky) {
    const std::string prefix = render::sky::prefix_for(sky);
    const auto faces = render::sky::load_faces(sky, prefix);
    if (!faces) {
        base::print_error("sky: " + faces.error());
        return false;
    }
    renderer.load_sky(*faces);
    base::print(fmt::format("sky: {} {}px from {}", prefix, faces->size, sky.string()));
    return true;
}

void load_studs(render::Renderer& renderer, const base::Path& folder) {
    const auto studs = renderer.load_studs_from(folder);
    base::print(studs ? fmt::format("studs: {}x{} atlas", (*studs)[0], (*studs)[1])
                      : "studs: no atlas found, parts will be plain");
}

void load_particles(render::Renderer& renderer, const base::Path& content) {
    base::print(fmt::format("particles: {} sheets", renderer.load_particles_from(content)));
}

void load_celestial(render::Renderer& renderer, const base::Path& content) {
    const auto sun = base::read_file(content / "sky/sun.jpg");
    const auto moon = base::read_file(content / "sky/moon.jpg");
    // It takes both pictures: if either cannot be read, the renderer is left as it was.
    if (!sun || !moon) return logfile::report(Level::Warning, "sky: no sun or moon beside the content");
    renderer.load_celestial(*sun, *moon);
    // load_celestial is not asked for a result, so the renderer is asked whether it now has the
    // two.
    if (renderer.has_celestial()) logfile::report(Level::Info, "sky: sun and moon loaded");
}

void load_renderer_assets(render::Renderer& renderer, const base::Path& folder, const dod::dom::Dom& place,
                          const render::content::Resolver& resolver) {
    const auto content = corescripts::content_root(folder);
    // Without a content root nothing below runs, and the renderer gets no assets from here.
    if (!content) return;
    load_font(renderer, *content);
    load_sky_and_surfaces(renderer, folder, *content);

    load_studs(renderer, folder);
    load_particles(renderer, *content);
    // Runs after the install's sky, so that the place's own is the one that remains.
    if (const auto side = render::boot::load_place_sky(renderer, place, resolver)) {
        logfile::report(Level::Info, fmt::format("sky: the place brings its own, {}px", *side));
    }
}

}  // namespace client

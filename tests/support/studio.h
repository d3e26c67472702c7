/*
 * Loads the sky, sun, moon, materials, water, studs and particles into a renderer, headless by
 * default, and hands it back ready to draw.
 */
#pragma once

#include "base/files.h"
#include "render/renderer.h"
#include "support/folders.h"

namespace support {

/// The renderer, once it has loaded all of the build's content.
inline render::Renderer studio(render::Renderer renderer = render::Renderer::headless().value()) {
    // The sky folder also leads to the materials and water, which are loaded from the folder two
    // levels above it.
    const auto sky = render::sky::find_platform_sky(bin_folder()).value();
    const auto content = bin_folder() / "content";
    renderer.load_sky(render::sky::load_faces(sky, render::sky::prefix_for(sky)).value());
    renderer.load_celestial(base::read_file(content / "sky/sun.jpg").value(),
                            base::read_file(content / "sky/moon.jpg").value());
    renderer.load_materials(sky.parent_path().parent_path()).value();
    renderer.load_water(sky.parent_path().parent_path()).value();
    renderer.load_studs_from(bin_folder()).value();
    renderer.load_particles_from(content);
    return renderer;
}

}  // namespace support

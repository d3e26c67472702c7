#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/files.h"

namespace content {

/// One file of the content folders and how to make it. Recipes run in any order, on any thread.
struct Recipe {
    std::string path;  ///< From the folder of the executable.
    std::function<base::Bytes()> make;
};

using Recipes = std::vector<Recipe>;

/// The folder of the pictures that are made for one kind of device.
inline const std::string kPlatformTextures = "platformcontent/ios/textures/";

/// The six faces of the sky, the sun and the moon.
void add_sky(Recipes& recipes);

/// One tile for each material pattern.
void add_materials(Recipes& recipes);

/// The strip of surface markings: studs, inlets and the rest.
void add_studs(Recipes& recipes);

/// The frames of the water's ripples.
void add_water(Recipes& recipes);

/// The sheets of smoke, fire and sparkles.
void add_particles(Recipes& recipes);

/// The character's two models and its animations.
void add_character(Recipes& recipes);

/// The cursors, and the icons of the core scripts.
void add_interface(Recipes& recipes);

/// The Luau files under `sources`, laid out or wrapped into models as the client looks for them.
void add_scripts(Recipes& recipes, const base::Path& sources);

/// The ball, the six meshes of a character, and its face.
void add_figure(Recipes& recipes);

/// The village's water and wind chime, which loop, and the character's steps, jump and landing.
void add_sounds(Recipes& recipes);

}  // namespace content

#pragma once

#include <string_view>

#include "render/content/resolver.h"
#include "render/scene/parts.h"

namespace render::scene {

/// The mesh that a reference leads to, or null. The calling thread remembers the answer, a failure too.
parts::SharedMesh read_mesh(const content::Resolver& resolver, std::string_view reference);

/// The picture that a reference leads to, or null. While anyone holds the picture of an unchanged file, every
/// thread is given that one.
parts::SharedTexture read_texture(const content::Resolver& resolver, std::string_view reference);

}  // namespace render::scene

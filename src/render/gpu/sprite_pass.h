#pragma once

#include <span>

#include "render/gpu/kit.h"
#include "render/gpu/view.h"

namespace render::gpu {

/// Draws particles in one call, from far to near.
class SpritePass {
public:
    explicit SpritePass(Kit& kit);

    /// Needs premultiplied blending.
    void draw(std::span<const scene::Sprite> sprites, const View& view);

private:
    Kit& kit_;
    VertexArray layout_;
    Buffer records_;
};

}  // namespace render::gpu

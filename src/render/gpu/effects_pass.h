#pragma once

#include "render/gpu/kit.h"
#include "render/gpu/surfaces.h"

namespace render::gpu {

/// Puts the picture of the world on a framebuffer, with its bloom, blur and colour correction.
class EffectsPass {
public:
    explicit EffectsPass(Kit& kit) : kit_(kit) {}

    /// Leaves `destination` as what is drawn into.
    void draw(const scene::Effects& effects, const Surface& world, Extent extent, GLuint destination);

private:
    /// A smaller copy of the world, and room for the half-way result of blurring it.
    struct Softened {
        Surface picture;
        Surface scratch;
    };

    static void copy_opaque(const Surface& world, Extent extent, GLuint destination);
    void soften(Softened& into, const Surface& world, Extent extent, float size, Features features,
                float threshold);
    void blur_along(const Surface& from, Surface& to, Extent extent, std::array<float, 2> axis, float sigma);

    Kit& kit_;
    Softened glow_;
    Softened blurred_;
};

}  // namespace render::gpu

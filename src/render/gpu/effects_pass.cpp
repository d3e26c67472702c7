/*
 * Puts the world's picture on a framebuffer, as a plain copy when no effect is active and
 * otherwise through one full-screen draw that combines the softened copies and the colour grade.
 * Bloom and blur each go through `soften`, which shrinks the world and then blurs it along one
 * axis after the other. Each has its own pair of surfaces, so both results are still there when
 * they are combined.
 */
#include "render/gpu/effects_pass.h"

#include <algorithm>
#include <cmath>

#include "render/scene/geometry.h"

namespace render::gpu {
namespace {

using world::math::clamp;

constexpr float kLargestSize = 56;
constexpr float kHeightOfSizes = 1080;
// The bright pass (shrink.frag.glsl) divides what it keeps by 1 + kGlowHeadroom, so that the light of a
// glowing surface fits; this gives that back, and changes with it.
constexpr float kGlowScale = 2;

// Clamping need not remove a value that is not a number, so that becomes 0 first, which is no
// adjustment.
float amount_of(float value) {
    return std::isnan(value) ? 0 : clamp(value, -1, 1);
}

}  // namespace

void EffectsPass::draw(const scene::Effects& effects, const Surface& world, Extent extent,
                       GLuint destination) {
    const bool blooms = effects.bloom.enabled && effects.bloom.intensity > 0;
    const bool blurs = effects.blur.enabled && effects.blur.size > 0;
    if (!blooms && !blurs && !effects.colour_correction.enabled)
        return copy_opaque(world, extent, destination);

    if (blooms)
        soften(glow_, world, extent, effects.bloom.size, kBloom, clamp(effects.bloom.threshold, 0, 4));
    if (blurs) soften(blurred_, world, extent, effects.blur.size, 0, 0);

    // Bound only now, because softening draws into surfaces of its own.
    draw_into(destination, extent);
    const Program* program = kit_.programs.use(Shader::Compose, blooms ? kBloom : 0);
    if (!program) return;
    // The program is given a grade even when only bloom or blur is on, so a disabled correction is
    // replaced by a default one and its stored values are ignored.
    const auto grade =
        effects.colour_correction.enabled ? effects.colour_correction : scene::ColourCorrection();
    const world::math::Vec3 tint = vector_of(grade.tint);
    glUniform1f(program->uniform("glow_strength"), kGlowScale * clamp(effects.bloom.intensity, 0, 4));
    glUniform3f(program->uniform("grade"), amount_of(grade.brightness), amount_of(grade.contrast),
                amount_of(grade.saturation));
    glUniform3f(program->uniform("tint"), tint.x, tint.y, tint.z);
    glow_.picture.read_at(kGlowUnit);
    (blurs ? blurred_.picture : world).read_at(kSourceUnit);
    kit_.cover();
}

// The world's alpha tells the bloom what glows; what is shown must be opaque.
void EffectsPass::copy_opaque(const Surface& world, Extent extent, GLuint destination) {
    copy(world.framebuffer(), destination, extent);
    // With colour masked out, the clear writes only alpha. The mask also governs later draws and
    // clears, so it has to be opened again.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// A wide blur loses nothing by being done at a quarter of the size.
void EffectsPass::soften(Softened& into, const Surface& world, Extent extent, float size, Features features,
                         float threshold) {
    // Scaling by height keeps a blur the same share of the picture at any resolution. Size 24
    // gives sigma 12 at height 1080 and 6 at height 540.
    const float sigma =
        clamp(size, 0.1f, kLargestSize) * static_cast<float>(extent.height) / kHeightOfSizes / 2;
    const int reduction = sigma >= 4 ? 4 : sigma >= 2 ? 2 : 1;
    // At least one pixel each way, for pictures narrower or lower than the reduction.
    const Extent small{std::max(extent.width / reduction, 1), std::max(extent.height / reduction, 1)};

    into.picture.draw_into(small);
    const Program* program = kit_.programs.use(Shader::Shrink, features);
    if (!program) return;
    glUniform2f(program->uniform("spread"), 0.25f / static_cast<float>(small.width),
                0.25f / static_cast<float>(small.height));
    glUniform1f(program->uniform("threshold"), threshold);
    world.read_at(kSourceUnit);
    kit_.cover();

    // Sigma is now counted in reduced pixels: 12 at a reduction of 4 becomes 3. The second pass
    // ends in `picture`, which is the surface that `draw` reads.
    blur_along(into.picture, into.scratch, small, {1, 0}, sigma / static_cast<float>(reduction));
    blur_along(into.scratch, into.picture, small, {0, 1}, sigma / static_cast<float>(reduction));
}

void EffectsPass::blur_along(const Surface& from, Surface& to, Extent extent, std::array<float, 2> axis,
                             float sigma) {
    to.draw_into(extent);
    const Program* program = kit_.programs.use(Shader::Blur);
    if (!program) return;
    // One pixel along the axis in texture coordinates, and 0 across it: (1/480, 0) for a width of
    // 480.
    glUniform2f(program->uniform("texel_step"), axis[0] / static_cast<float>(extent.width),
                axis[1] / static_cast<float>(extent.height));
    glUniform1f(program->uniform("sigma"), sigma);
    from.read_at(kSourceUnit);
    kit_.cover();
}

}  // namespace render::gpu

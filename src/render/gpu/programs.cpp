/*
 * Builds shader programs on demand, one for each pair of shader and features, and keeps them for
 * later calls. `use` looks the pair up; when it is new, `make` writes its defines, has `link` join
 * the sources for that shader, and ties samplers and blocks to fixed binding points. Failed links
 * are kept as well, so a broken shader is built once and not at each draw.
 */
#include "render/gpu/programs.h"

#include "render/shaders/blur.frag.glsl.h"
#include "render/shaders/compose.frag.glsl.h"
#include "render/shaders/frame.glsl.h"
#include "render/shaders/heavens.frag.glsl.h"
#include "render/shaders/heavens.vert.glsl.h"
#include "render/shaders/instance.glsl.h"
#include "render/shaders/lighting.glsl.h"
#include "render/shaders/projection.glsl.h"
#include "render/shaders/screen.vert.glsl.h"
#include "render/shaders/shadow.frag.glsl.h"
#include "render/shaders/shadow.vert.glsl.h"
#include "render/shaders/shrink.frag.glsl.h"
#include "render/shaders/sky.frag.glsl.h"
#include "render/shaders/sky_colour.glsl.h"
#include "render/shaders/sprite.frag.glsl.h"
#include "render/shaders/sprite.vert.glsl.h"
#include "render/shaders/surface.frag.glsl.h"
#include "render/shaders/surface.vert.glsl.h"
#include "render/shaders/water.frag.glsl.h"

namespace render::gpu {
namespace {

using namespace embedded;

// By bit of `Features`.
constexpr std::string_view kFeatureNames[] = {"PATTERNED", "STUDDED", "PICTURED", "REFLECTIVE",
                                              "SHADOWS",   "LAMPS",   "BLOOM"};

// By `Shader`.
constexpr std::string_view kShaderNames[] = {"BOX",    "MESH",  "DECAL",  "WATER",  "SHADOW", "SKY",
                                             "BODIES", "STARS", "SPRITE", "SHRINK", "BLUR",   "COMPOSE"};

// Every program is given the whole list. `source` and `picture` share a unit, so one program
// cannot read different textures through them.
constexpr std::pair<const char*, Unit> kSamplers[] = {
    {"source", kSourceUnit},     {"picture", kSourceUnit},  {"glow", kGlowUnit},
    {"patterns", kPatternUnit},  {"studs", kStudUnit},      {"sky", kSkyUnit},
    {"shadow_map", kShadowUnit}, {"lamp_tiles", kLampUnit}, {"bodies", kBodyUnit},
    {"ripples", kRippleUnit},    {"sheets", kSheetUnit},
};

// A mesh with features 0b101 gets the defines MESH, PATTERNED and PICTURED. Names are found by
// position, so both lists must follow the order of the enumerators and bits.
std::string defines_of(Shader shader, Features features) {
    std::string text;
    const auto define = [&](std::string_view name) { text.append("#define ").append(name).append("\n"); };
    define(kShaderNames[std::to_underlying(shader)]);
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features >> bit & 1) define(kFeatureNames[bit]);
    }
    return text;
}

base::Result<Program> link(Shader shader, std::string_view defines) {
    // Defines come first in both stages so that the sources after them can test them. Box, mesh
    // and decal share these texts and differ only by their defines.
    const auto surface = [&](std::string_view fragment) {
        return Program::link({defines, kFrameGlsl, kInstanceGlsl, kProjectionGlsl, kSurfaceVertGlsl},
                             {defines, kFrameGlsl, kProjectionGlsl, kSkyColourGlsl, kLightingGlsl, fragment});
    };
    const auto in_world = [&](std::string_view vertex, std::string_view fragment) {
        return Program::link({defines, kFrameGlsl, vertex}, {defines, kFrameGlsl, kSkyColourGlsl, fragment});
    };
    const auto on_screen = [&](std::string_view fragment) {
        return Program::link({kScreenVertGlsl}, {defines, fragment});
    };
    switch (shader) {
        case Shader::Box:
        case Shader::Mesh:
        case Shader::Decal: return surface(kSurfaceFragGlsl);
        case Shader::Water: return surface(kWaterFragGlsl);
        case Shader::Shadow:
            // Without defines the text is the same for any features, yet each new set would link
            // another copy; `shape_of` in the layer leaves them at 0.
            return Program::link({kFrameGlsl, kInstanceGlsl, kShadowVertGlsl}, {kShadowFragGlsl});
        case Shader::Sky: return in_world(kScreenVertGlsl, kSkyFragGlsl);
        case Shader::Bodies:
        case Shader::Stars: return in_world(kHeavensVertGlsl, kHeavensFragGlsl);
        case Shader::Sprite: return in_world(kSpriteVertGlsl, kSpriteFragGlsl);
        case Shader::Shrink: return on_screen(kShrinkFragGlsl);
        case Shader::Blur: return on_screen(kBlurFragGlsl);
        case Shader::Compose: return on_screen(kComposeFragGlsl);
    }
    // A `Shader` without a case would end here in undefined behaviour, so a new one needs a case
    // as well as a name.
    std::unreachable();
}

base::Result<Program> make(Shader shader, Features features) {
    Program program = TRY(link(shader, defines_of(shader, features)));
    // A sampler's unit is part of the program's state, so setting it once after linking is enough.
    for (const auto& [name, unit] : kSamplers) program.bind_sampler(name, unit);
    program.bind_block("Frame", kFrameBlock);
    program.bind_block("Lamps", kLampBlock);
    return program;
}

}  // namespace

const Program* Programs::use(Shader shader, Features features) {
    const std::pair key(shader, features);
    auto known = linked_.find(key);
    if (known == linked_.end()) known = linked_.emplace(key, make(shader, features)).first;
    const base::Result<Program>& program = known->second;
    // The caller gets null and must skip its draw, since no program was put in use here. The
    // complaint is set again at each such call.
    if (!program) {
        complaint_ = program.error();
        return nullptr;
    }
    program->use();
    return &*program;
}

}  // namespace render::gpu

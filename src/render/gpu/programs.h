#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "render/gpu/gl.h"

namespace render::gpu {

/// The pairs of shaders that draw the world.
enum class Shader : std::uint8_t {
    Box,
    Mesh,
    Decal,
    Water,
    Shadow,
    Sky,
    Bodies,
    Stars,
    Sprite,
    Shrink,
    Blur,
    Compose
};

/// Work that a shader does only when asked to, as bits. A software driver pays for every line, needed or not.
using Features = std::uint8_t;
inline constexpr Features kPatterned = 1 << 0;
inline constexpr Features kStudded = 1 << 1;
inline constexpr Features kPictured = 1 << 2;
inline constexpr Features kReflective = 1 << 3;
inline constexpr Features kShadows = 1 << 4;
inline constexpr Features kLamps = 1 << 5;
inline constexpr Features kBloom = 1 << 6;

/// The texture unit of each sampler.
enum Unit : GLint {
    kSourceUnit,
    kGlowUnit,
    kPatternUnit,
    kStudUnit,
    kSkyUnit,
    kShadowUnit,
    kLampUnit,
    kBodyUnit,
    kRippleUnit,
    kSheetUnit
};

/// The binding point of each uniform block.
enum Block : GLuint { kFrameBlock, kLampBlock };

/// Compiles each shader, with each set of features, when it is first used.
class Programs {
public:
    /// Makes it the program that draws. Null when the driver refuses it; `complaint` then says why.
    const Program* use(Shader shader, Features features = 0);

    /// Why the latest `use` failed, once.
    std::optional<std::string> take_complaint() { return std::exchange(complaint_, std::nullopt); }

private:
    std::map<std::pair<Shader, Features>, base::Result<Program>> linked_;
    std::optional<std::string> complaint_;
};

}  // namespace render::gpu

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace render::scene {

/// A tiling relief that materials share; its number is its layer among the material textures.
enum class Pattern : std::uint8_t {
    None,
    Wood,
    Planks,
    Marble,
    Slate,
    Concrete,
    Granite,
    Brick,
    Pebble,
    Cobblestone,
    Rock,
    Sandstone,
    Rust,
    DiamondPlate,
    Foil,
    Metal,
    Grass,
    Sand,
    Fabric,
    Ground,
    Snow,
    Ice,
    Tiles,
    Shingles,
};

/// How many patterns there are, `None` included.
inline constexpr std::size_t kPatternCount = static_cast<std::size_t>(Pattern::Shingles) + 1;

/// The name of a pattern's picture, without its ending.
std::string_view name_of(Pattern pattern);

/// How a material takes the light. The amounts run from 0 to 1.
struct Material {
    Pattern pattern = Pattern::None;
    /// How strong and tight the sun's glint is.
    float gloss = 0;
    /// How much of the sky it mirrors whatever the part's own reflectance.
    float reflectance = 0;
    /// How far it shines by itself.
    float glow = 0;
};

/// The look of a Material enumeration value. An unknown one is plastic.
const Material& material_of(std::uint16_t number);

/// What a side of a box shows once for each stud; its number is its layer among the stud textures.
enum class Marking : std::uint8_t { None, Stud, Inlet, Universal, Weld, Axle };

/// How many markings there are, `None` included.
inline constexpr std::size_t kMarkingCount = static_cast<std::size_t>(Marking::Axle) + 1;

/// The SurfaceType of a side that is smooth and has no outline.
inline constexpr std::uint8_t kSmoothNoOutlines = 10;

/// The marking of a SurfaceType enumeration value. An unknown one is smooth.
Marking marking_of(std::uint8_t surface);

}  // namespace render::scene

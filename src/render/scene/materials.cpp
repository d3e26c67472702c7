/*
 * Holds the fixed tables that turn material and surface numbers into their look, and patterns into
 * picture names. Materials are found by binary search because their numbers have wide gaps, while
 * patterns and markings are plain array indices. Unknown material and surface numbers get a
 * fallback instead of an error, so callers need not check them first.
 */
#include "render/scene/materials.h"

#include <algorithm>
#include <array>

namespace render::scene {
namespace {

// Indexed by `Pattern`, so the order must match the enumeration. One name too many fails to
// compile, but one too few would silently leave the last entry empty.
constexpr std::array<std::string_view, kPatternCount> kPatternNames = {
    "none",   "wood",        "planks", "marble",    "slate", "concrete",      "granite", "brick",
    "pebble", "cobblestone", "rock",   "sandstone", "rust",  "diamond_plate", "foil",    "metal",
    "grass",  "sand",        "fabric", "ground",    "snow",  "ice",           "tiles",   "shingles",
};

struct Row {
    std::uint16_t number;
    Material material;
};

// Each row gives the number, then pattern, gloss, reflectance and glow. The first row doubles as
// the look of unknown numbers, so a new row with a number below 256 would change that fallback.
constexpr Row kMaterials[] = {
    {256, {Pattern::None, 0.16f, 0, 0}},               // Plastic
    {272, {Pattern::None, 0.24f, 0, 0}},               // SmoothPlastic
    {288, {Pattern::None, 0, 0, 1}},                   // Neon
    {512, {Pattern::Wood, 0.1f, 0, 0}},                // Wood
    {528, {Pattern::Planks, 0.1f, 0, 0}},              // WoodPlanks
    {784, {Pattern::Marble, 0.45f, 0, 0}},             // Marble
    {788, {Pattern::Rock, 0.06f, 0, 0}},               // Basalt
    {800, {Pattern::Slate, 0.08f, 0, 0}},              // Slate
    {804, {Pattern::Cobblestone, 0.04f, 0, 0.5f}},     // CrackedLava
    {816, {Pattern::Concrete, 0.04f, 0, 0}},           // Concrete
    {820, {Pattern::Sandstone, 0.04f, 0, 0}},          // Limestone
    {832, {Pattern::Granite, 0.3f, 0, 0}},             // Granite
    {836, {Pattern::Tiles, 0.04f, 0, 0}},              // Pavement
    {848, {Pattern::Brick, 0.04f, 0, 0}},              // Brick
    {864, {Pattern::Pebble, 0.12f, 0, 0}},             // Pebble
    {880, {Pattern::Cobblestone, 0.1f, 0, 0}},         // Cobblestone
    {896, {Pattern::Rock, 0.04f, 0, 0}},               // Rock
    {912, {Pattern::Sandstone, 0.03f, 0, 0}},          // Sandstone
    {1040, {Pattern::Rust, 0.4f, 0, 0}},               // CorrodedMetal
    {1056, {Pattern::DiamondPlate, 0.55f, 0.08f, 0}},  // DiamondPlate
    {1072, {Pattern::Foil, 0.8f, 0.25f, 0}},           // Foil
    {1088, {Pattern::Metal, 0.5f, 0.08f, 0}},          // Metal
    {1280, {Pattern::Grass, 0.03f, 0, 0}},             // Grass
    {1284, {Pattern::Grass, 0.04f, 0, 0}},             // LeafyGrass
    {1296, {Pattern::Sand, 0.04f, 0, 0}},              // Sand
    {1312, {Pattern::Fabric, 0.02f, 0, 0}},            // Fabric
    {1328, {Pattern::Snow, 0.12f, 0, 0}},              // Snow
    {1344, {Pattern::Ground, 0.18f, 0, 0}},            // Mud
    {1360, {Pattern::Ground, 0.02f, 0, 0}},            // Ground
    {1376, {Pattern::Concrete, 0.07f, 0, 0}},          // Asphalt
    {1392, {Pattern::Snow, 0.08f, 0, 0}},              // Salt
    {1536, {Pattern::Ice, 0.7f, 0.15f, 0}},            // Ice
    {1552, {Pattern::Ice, 0.4f, 0.08f, 0}},            // Glacier
    {1568, {Pattern::None, 1, 0.2f, 0}},               // Glass
    {1584, {Pattern::None, 0.3f, 0, 0.7f}},            // ForceField
    {2304, {Pattern::Concrete, 0.02f, 0, 0}},          // Cardboard
    {2305, {Pattern::Fabric, 0, 0, 0}},                // Carpet
    {2306, {Pattern::Tiles, 0.5f, 0, 0}},              // CeramicTiles
    {2307, {Pattern::Shingles, 0.14f, 0, 0}},          // ClayRoofTiles
    {2308, {Pattern::Shingles, 0.04f, 0, 0}},          // RoofShingles
    {2309, {Pattern::Concrete, 0.2f, 0, 0}},           // Leather
    {2310, {Pattern::Snow, 0.03f, 0, 0}},              // Plaster
    {2311, {Pattern::None, 0.05f, 0, 0}},              // Rubber
};
// The binary search in `material_of` needs ascending numbers. Equal numbers would pass this check,
// and the first of them would be the one found.
static_assert(std::ranges::is_sorted(kMaterials, {}, &Row::number));

// Indexed by the SurfaceType value, so the order matters and no entry can be dropped from the
// middle.
constexpr Marking kMarkings[] = {
    Marking::None,       // Smooth
    Marking::Weld,       // Glue
    Marking::Weld,       // Weld
    Marking::Stud,       // Studs
    Marking::Inlet,      // Inlet
    Marking::Universal,  // Universal
    Marking::Axle,       // Hinge
    Marking::Axle,       // Motor
    Marking::Axle,       // SteppingMotor
};

}  // namespace

// There is no range check: `pattern` must be one of the enumerators, not a number cast from
// elsewhere.
std::string_view name_of(Pattern pattern) {
    return kPatternNames[static_cast<std::size_t>(pattern)];
}

// The search gives the first row whose number is not less than the one sought, so it has to be
// compared again. 300 lands on the row of 512, does not match and yields the row of 256. 3000 runs
// past the end, which is tested before the row is read. The reference points into the static table
// and stays valid.
const Material& material_of(std::uint16_t number) {
    const Row* row = std::ranges::lower_bound(kMaterials, number, {}, &Row::number);
    return (row != std::end(kMaterials) && row->number == number ? row : kMaterials)->material;
}

// The table ends at 8, so `kSmoothNoOutlines`, which is 10, gets no marking through the fallback.
Marking marking_of(std::uint8_t surface) {
    return surface < std::size(kMarkings) ? kMarkings[surface] : Marking::None;
}

}  // namespace render::scene

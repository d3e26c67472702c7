/*
 * Checks the passage between a tree of instances and a world of parts and settings, in both
 * directions. Most tests build a small tree through the fixture, convert it and compare whole
 * parts or settings, so a field that changes by mistake shows up too. They cover defaults,
 * alternative property names and types, which branches of the tree count, terrain and its limit,
 * and spawn points. The last two write a world back into a tree, and the final one reads it again.
 */
#include "world/place.h"

#include "world/fixtures.h"

namespace world::place {
namespace {

namespace types = dod::types;
using dod::Id;
using dod::Name;
using math::Vec3;
using part::Colour;
using part::Part;
using part::Shape;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Values = std::initializer_list<std::pair<std::string_view, types::Variant>>;

// The same turn as a yaw of 90 degrees, written row by row.
constexpr types::Rotation kQuarterTurn{0, 0, 1, 0, 1, 0, -1, 0, 0};

struct Place : testing::Test {
    // Without a parent the instance becomes a root. It is named after its class unless `values`
    // sets another Name.
    Id add(std::string_view class_name, Values values = {}, std::optional<Id> parent = std::nullopt) {
        const Id id = dom.insert(Name(class_name), class_name, parent);
        for (const auto& [name, value] : values) dom.set(id, Name(name), value);
        return id;
    }

    /// The part that a new instance becomes.
    Part part_of(std::string_view class_name, Values values = {}) {
        // Starts from an empty tree, so each call stands alone and its part gets the id 1.
        dom = {};
        add(class_name, values);
        const World world = from_dom(dom);
        // A class that makes no part gives a default Part, whose id is not 1, so comparing with a
        // part of id 1 still fails.
        return world.space.parts().empty() ? Part{} : world.space.parts().front();
    }

    dod::dom::Dom dom;
};

TEST_F(Place, WhatIsMissingOrOfTheWrongKindGivesTheDefault) {
    // Filled by position, so these values must stay in the order of the fields of Part.
    const Part plain{1,
                     {},
                     {},
                     {4, 1.2f, 2},
                     0.3f,
                     0.5f,
                     {},
                     0,
                     256,
                     {0, 3, 0, 0, 4, 0},
                     {163, 162, 165},
                     Shape::Block,
                     true,
                     false,
                     false,
                     false};
    EXPECT_EQ(part_of("Part"), plain);
    // Each value has a kind or a number that does not fit: the flag is an int, the friction is
    // text, and the low 16 bits of the material are all zero. Each must leave its default and not
    // stop the reading.
    EXPECT_EQ(part_of("Part", {{"size", 7},
                               {"Size", types::Vector3{1, 1, 1}},
                               {"Friction", "high"},
                               {"CanCollide", 0},
                               {"TopSurface", types::VazozIdoda{1}},
                               {"Material", 0x10000},
                               {"CFrame", types::OptionalCFrame{}}}),
              plain);

    const Lighting noon{
        1, 14, 0, 100'000, 41.733334f, true, false, {128, 128, 128}, {128, 128, 128}, {}, {}, {191, 191, 191},
        0};
    const Settings defaults{noon, {}, 196.20001f, {0, 5, 0}, -500, false, false};
    EXPECT_EQ(from_dom({}).settings, defaults);
    // A flag is not taken as a number, so gravity keeps its default and does not become 1.
    add("Workspace", {{"Gravity", true}});
    add("Lighting", {{"Ambient", 3}});
    EXPECT_EQ(from_dom(dom).settings, defaults);
}

TEST_F(Place, APartReadsEachOfItsProperties) {
    // Uses second names such as CoordinateFrame and material, and mixes number types. Negative
    // sizes lose their sign, a material keeps its low 16 bits (0x10110 gives 0x110) and a surface
    // its low 8 (0x102 gives 2).
    const Part read = part_of(
        "Part", {
                    {"CoordinateFrame", types::OptionalCFrame{types::CFrame{{1, 2, 3}, kQuarterTurn}}},
                    {"Size", types::Vector3{-2, 3, -4}},
                    {"Friction", 0.75},
                    {"Elasticity", 1},
                    {"Transparency", std::int64_t{2}},
                    {"material", types::Enum{0x10110}},
                    {"RightSurface", 1},
                    {"TopSurface", types::Enum{0x102}},
                    {"BackSurface", 3},
                    {"LeftSurface", 4},
                    {"BottomSurface", 5},
                    {"FrontSurface", 6},
                    {"Color", types::Color3{2, 0.5f, -1}},
                    {"VazozIdoda", types::VazozIdoda{21}},
                    {"CanCollide", false},
                    {"Divadued", true},
                });
    // The six surfaces come in the order right, top, back, left, bottom, front. The colour is held
    // within 0 to 1 before scaling, so 2, 0.5 and -1 give 255, 128 and 0, and it wins over the
    // palette number.
    EXPECT_EQ(read, (Part{1,
                          {1, 2, 3},
                          {kQuarterTurn},
                          {2, 3, 4},
                          0.75f,
                          1,
                          {},
                          2,
                          0x110,
                          {1, 2, 3, 4, 5, 6},
                          {255, 128, 0},
                          Shape::Block,
                          false,
                          true,
                          false,
                          false}));
    // A colour of the wrong kind is passed over, and the next property that fits decides.
    EXPECT_EQ(part_of("Part", {{"Color3uint8", "red"}, {"vazozIdoda", 21}}).colour, (Colour{196, 40, 28}));
}

TEST_F(Place, ClassAndPropertiesDecideShapeAndSeat) {
    // The lower-case name wins when both are set; number 0 is the ball, 1 the block and 2 the
    // cylinder.
    EXPECT_EQ(part_of("Part", {{"shape", types::Enum{0}}, {"Shape", 2}}).shape, Shape::Ball);
    EXPECT_EQ(part_of("Part", {{"shape", 1}}).shape, Shape::Block);
    EXPECT_EQ(part_of("Part", {{"Shape", 2}}).shape, Shape::Cylinder);
    // The class settles the shape of a wedge, so the property that would make it a ball is
    // ignored.
    EXPECT_EQ(part_of("WedgePart", {{"shape", 0}}).shape, Shape::Wedge);
    EXPECT_EQ(part_of("CornerWedgePart").shape, Shape::CornerWedge);
    EXPECT_EQ(part_of("Seat"), (Part{.id = 1, .seat = true}));
    EXPECT_EQ(part_of("VehicleSeat"), (Part{.id = 1, .seat = true, .vehicle_seat = true}));
    // A disabled seat is no longer a seat but is still marked as a vehicle seat.
    EXPECT_EQ(part_of("VehicleSeat", {{"Disabled", true}}), (Part{.id = 1, .vehicle_seat = true}));
}

TEST_F(Place, TwelveClassesArePartsAndRememberTheirInstances) {
    // A destroyed part must leave no trace. It and the four classes below also push the instance
    // ids ahead of the part ids, so a mix-up of the two would show in `sources`.
    dom.destroy(add("Part"));
    for (const std::string_view other : {"part", "BasePart", "Terrain", "Model"}) {
        // The match is exact: neither another case nor the base class counts.
        EXPECT_FALSE(is_part_class(other));
        add(other);
    }
    std::vector<Source> sources;
    for (const std::string_view name :
         {"Part", "Seat", "MeshPart", "WedgePart", "TrussPart", "FlagStand", "VehicleSeat", "SpawnLocation",
          "UnionOperation", "CornerWedgePart", "NegateOperation", "SkateboardPlatform"}) {
        EXPECT_TRUE(is_part_class(name));
        sources.push_back({static_cast<part::PartId>(sources.size() + 1), add(name)});
    }
    EXPECT_EQ(from_dom_tracked(dom).sources, sources);
}

TEST_F(Place, TheNearestServiceWithin64AncestorsDecidesWhatIsInTheWorld) {
    const Id workspace = add("Workspace");
    for (const std::string_view service :
         {"StarterGui", "StarterPack", "StarterPlayer", "ServerStorage", "ServerScriptService",
          "ReplicatedStorage", "ReplicatedFirst", "SoundService", "CoreGui", "Lighting", "Teams"}) {
        // Each service sits inside the workspace, so this fails if the workspace further out
        // decides instead of the nearer service.
        add("Part", {}, add("Model", {}, add(service, {}, workspace)));
    }
    EXPECT_THAT(from_dom(dom).space.parts(), IsEmpty());

    const Id storage = add("ServerStorage");
    // Only ancestors count, so a storage is not kept out by its own class.
    EXPECT_FALSE(kept_out_of_the_world(dom, storage));
    // The workspace is nearer than the storage around it and brings the part back into the world.
    EXPECT_FALSE(kept_out_of_the_world(dom, add("Part", {}, add("Workspace", {}, storage))));
    // A folder that is merely named like a service has no effect; the class decides.
    EXPECT_FALSE(kept_out_of_the_world(dom, add("Part", {}, add("Folder", {{"Name", "Teams"}}))));
    Id deep = storage;
    // After the loop the storage is exactly the 64th ancestor and is still found. One level more
    // makes it the 65th, and the part counts as in the world.
    for (int depth = 0; depth < 64; ++depth) deep = add("Model", {}, deep);
    EXPECT_TRUE(kept_out_of_the_world(dom, deep));
    EXPECT_FALSE(kept_out_of_the_world(dom, add("Part", {}, deep)));
}

TEST_F(Place, ServicesGiveTheSettings) {
    add("Sky");
    // Whole numbers serve for settings that are held as floats.
    add("Workspace", {{"Gravity", 50}, {"FilteringEnabled", true}, {"FallenPartsDestroyHeight", -9.0f}});
    add("Lighting", {{"Brightness", 2},
                     {"ClockTime", 3},
                     {"FogStart", 4},
                     {"FogEnd", 5},
                     {"GeographicLatitude", 6},
                     {"Outlines", false},
                     {"GlobalShadows", true},
                     {"Ambient", types::Color3{1, 0, 0}},
                     {"OutdoorAmbient", types::Color3{0, 1, 0}},
                     {"ColorShift_Top", types::Color3{0, 0, 1}},
                     {"ColorShift_Bottom", types::Color3{1, 1, 0}},
                     {"FogColor", types::Color3uint8{{0, 1, 1}}},
                     {"Technology", types::Enum{0x103}}});
    // Filled by position, like the settings below. The technology keeps the low byte of 0x103,
    // which is 3.
    const Lighting lighting{
        2, 3, 4, 5, 6, false, true, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}, 3};
    EXPECT_EQ(from_dom(dom).settings, (Settings{lighting, {}, 50, {0, 5, 0}, -9, true, true}));
}

TEST_F(Place, TheLastSpawnLocationSetsTheSpawnPointEvenFromStorage) {
    add("SpawnLocation");
    // The parent is a storage, so this one adds no part to the space, yet it is still listed as a
    // spawn and, being last, sets the spawn point.
    add("SpawnLocation",
        {{"Name", "Red"},
         {"CFrame", types::CFrame{{1, 2, 3}, kQuarterTurn}},
         {"TeamColorValue", 21},
         {"Duration", -3},
         {"Enabled", false},
         {"Neutral", false},
         {"AllowTeamChangeOnTouch", true}},
        add("ServerStorage"));
    const auto [space, settings] = from_dom(dom);
    EXPECT_THAT(space.parts(), SizeIs(1));
    // The spawn point is 7 studs above the centre of the spawn location: 2 + 7 = 9.
    EXPECT_EQ(settings.spawn_point, (Vec3{1, 9, 3}));
    // The first entry shows the defaults. In the second, the negative duration is kept as it was
    // read.
    EXPECT_THAT(settings.spawns,
                ElementsAre(spawner::Spawn{"SpawnLocation", {}, {}, 0, 10, true, true, false},
                            spawner::Spawn{"Red", {1, 2, 3}, {kQuarterTurn}, 21, -3, false, false, true}));
}

TEST_F(Place, SoundTerrainGivesBlocksWithoutASource) {
    const base::Bytes one_cell = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    add("Terrain", {{"SmoothGrid", types::BinaryString{one_cell}}});
    // The damaged grid yields nothing and does not stop the others; the same bytes held as plain
    // text work as well as binary ones.
    add("Terrain", {{"SmoothGrid", "damaged"}});
    add("Terrain", {{"SmoothGrid", base::as_text(one_cell)}});
    const Id part = add("Part");
    const TrackedWorld world = from_dom_tracked(dom);
    // The two terrain blocks take the ids 1 and 2, so the part becomes 3. Blocks have no entry
    // here, and a lookup must expect part ids without a source.
    EXPECT_THAT(world.sources, ElementsAre(Source{3, part}));
    EXPECT_THAT(world.space.touching({4, 4, 4}, 0), ElementsAre(1, 2));
}

TEST_F(Place, AllTerrainsShareOneLimitOnTheirBlocks) {
    // Each grid holds 65,536 chunks, and 16 such grids make exactly 1,048,576 blocks. The 17th
    // must add none, which shows that the limit is counted over all terrains together.
    base::Bytes grid = {1, 0};
    for (int chunk = 0; chunk < 65'536; ++chunk)
        grid.insert(grid.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 5});
    const types::Variant shared = types::BinaryString{grid};
    for (int terrain = 0; terrain < 17; ++terrain) add("Terrain", {{"SmoothGrid", shared}});
    EXPECT_EQ(from_dom(dom).space.parts().size(), 1'048'576u);
}

TEST_F(Place, AWorldIsWrittenAsAWorkspaceAndALighting) {
    // The second part has no id of its own and gets the one after 12. The colour is one step of
    // blue off a palette entry, to show that the nearest number is written.
    dom = to_dom(space_of({{.id = 12, .colour = {196, 40, 29}, .shape = Shape::Ball}, {}}), {});
    std::vector<std::string> names;
    for (const Id id : dom.walk()) names.push_back(dom.get(id).get_or<types::String>("Name"_name, "none"));
    ASSERT_THAT(names, ElementsAre("Workspace", "Part12", "Part13", "SpawnLocation", "Lighting"));
    // In a new tree the ids follow the order of the walk, so 1 and 2 below are the two parts, and
    // 0 and 4 are the workspace and the lighting.
    EXPECT_THAT(dom.roots().to_vector(), ElementsAre(0, 4));
    EXPECT_THAT(dom.get(1).get("shape"_name), testing::Pointee(types::Variant(types::Enum{0})));
    EXPECT_EQ(dom.get(1).get_or("VazozIdoda"_name, types::VazozIdoda{}).number, 21u);
    // A block is what a reader assumes anyway, so its shape is not written.
    EXPECT_EQ(dom.get(2).get("shape"_name), nullptr);
}

TEST_F(Place, ARoundTripKeepsTheLookOfPartsAndRaisesTheSpawnPoint) {
    space::Space space;
    std::vector<Part> expected;
    for (const Shape shape : {Shape::Block, Shape::Wedge, Shape::CornerWedge, Shape::Cylinder, Shape::Ball}) {
        Part part{.position = {1, 2, 3},
                  .rotation = {kQuarterTurn},
                  .size = {4, 5, 6},
                  .transparency = 0.25f,
                  .material = 512,
                  .colour = {1, 127, 254},
                  .shape = shape,
                  .collidable = false,
                  .pinned = true};
        // Reading numbers the parts from 1 in the order of the tree, so the expected ids must
        // match the order of insertion.
        part.id = space.last_id() + 1;
        // The copy is taken before the next two lines change friction, elasticity and surfaces.
        // Those are not written, so the parts come back with the defaults that the copy still has.
        expected.push_back(part);
        part.friction = part.elasticity = 1;
        part.surfaces = {};
        space.insert(part);
    }
    // The spawn point is written as a platform 3.5 studs lower, at 8 - 3.5 = 4.5, and that
    // platform comes back as a sixth part.
    expected.push_back({.id = 6, .position = {7, 4.5f, 9}, .size = {6, 1, 6}, .pinned = true});
    const Lighting lighting{
        .brightness = 2, .clock_time = 3, .ambient = {1, 2, 3}, .outdoor_ambient = {4, 5, 6}};

    const World back = from_dom(to_dom(space, {lighting, {}, 50, {7, 8, 9}}));
    EXPECT_THAT(back.space.parts(), testing::ElementsAreArray(expected));
    // Reading adds 7 to the platform's 4.5, which gives 11.5, so each round trip lifts the spawn
    // point by 3.5. The spawn list, empty before, now holds the platform.
    EXPECT_EQ(back.settings, (Settings{lighting, {{.position = {7, 4.5f, 9}}}, 50, {7, 11.5f, 9}}));
}

}  // namespace
}  // namespace world::place

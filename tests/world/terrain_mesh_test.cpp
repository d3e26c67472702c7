#include "world/fixtures.h"
#include "world/terrain.h"

namespace world::terrain {
namespace {

using math::Vec3;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using Chunks = std::vector<Chunk>;

constexpr Cell kRock{5, 255};
constexpr Cell kSea{kWater, 255};

Chunk chunk_of(int side, const std::function<Cell(int x, int y, int z)>& cell_at) {
    Chunk chunk{.side = static_cast<std::size_t>(side)};
    for (int at = 0; at < side * side * side; ++at) {
        chunk.cells.push_back(cell_at(at % side, at / side / side, at / side % side));
    }
    return chunk;
}

Chunk filled(std::size_t side, Cell cell, std::array<std::int32_t, 3> coords = {}) {
    return {std::vector(side * side * side, cell), side, coords};
}

std::size_t quads(const TerrainMesh& mesh) {
    return mesh.indices.size() / 6;
}

void expect_faces_away_from(const TerrainMesh& mesh, Vec3 centre) {
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        const auto corner = [&](std::size_t offset) { return mesh.positions[mesh.indices[at + offset]]; };
        EXPECT_GT((corner(1) - corner(0)).cross(corner(2) - corner(0)).dot(corner(0) - centre), 0) << at;
    }
    for (std::size_t at = 0; at < mesh.positions.size(); ++at) {
        EXPECT_GT(mesh.normals[at].dot(mesh.positions[at] - centre), 0) << at;
    }
}

TEST(SurfaceNets, ALoneCellGetsOnlyTheFacesThatItsChunkOwns) {
    const TerrainMesh mesh = smooth_surface_of(Chunks{filled(1, kRock)});
    ASSERT_THAT(mesh.positions, SizeIs(8));
    EXPECT_THAT(mesh.positions[0], is_near(Vec3::splat(-4.0f / 3)));
    EXPECT_THAT(mesh.positions[3], is_near(Vec3{1, -1, 1} * 4 / 3));
    EXPECT_THAT(mesh.indices, ElementsAreArray({7, 3, 1, 7, 1, 5, 7, 4, 6, 7, 5, 4, 7, 6, 2, 7, 2, 3}));
    EXPECT_THAT(mesh.materials, Each(5));
    EXPECT_EQ(mesh.normals[0], math::kUp);
}

TEST(SurfaceNets, WaterHasFacesOnlyInWaterModeAndRockOnlyAgainstWater) {
    const Chunks rock{filled(1, kRock)}, sea{filled(1, kSea)}, shore{rock[0], filled(1, kSea, {1, 0, 0})};
    EXPECT_THAT(smooth_water_of(rock).positions, SizeIs(8));
    EXPECT_EQ(quads(smooth_water_of(rock)), 0u);
    EXPECT_THAT(smooth_surface_of(sea).positions, IsEmpty());
    EXPECT_EQ(quads(smooth_water_of(sea)), 3u);
    EXPECT_THAT(smooth_water_of(sea).materials, Each(kWater));
    EXPECT_EQ(quads(smooth_surface_of(shore)), 3u);
    EXPECT_EQ(quads(smooth_water_of(shore)), 4u);
}

TEST(SurfaceNets, FlatGroundLiesAtItsOccupancyAndFacesUp) {
    const TerrainMesh mesh = smooth_surface_of(Chunks{chunk_of(8, [](int, int y, int) {
        return y == 0 ? kRock : y == 1 ? Cell{7, 63} : Cell{};
    })});
    int inland = 0;
    for (std::size_t at = 0; at < mesh.positions.size(); ++at) {
        const auto [x, y, z] = mesh.positions[at];
        if (y < 4 || std::min(x, z) < 4 || std::max(x, z) > 24) continue;
        ++inland;
        EXPECT_EQ(y, 5);
        EXPECT_EQ(mesh.normals[at], math::kUp);
        EXPECT_EQ(mesh.materials[at], 7);
    }
    EXPECT_EQ(inland, 25);
}

TEST(SurfaceNets, AVertexTakesTheFullestSolidCornerAndTheFirstOnATie) {
    const auto material_between = [](Cell left, Cell right) {
        return smooth_surface_of(Chunks{filled(1, left), filled(1, right, {1, 0, 0})}).materials.at(1);
    };
    // The cells are the last two corners of that vertex's cube, the right one first.
    EXPECT_EQ(material_between({5, 101}, {6, 100}), 5);
    EXPECT_EQ(material_between({5, 100}, {6, 100}), 6);
    EXPECT_EQ(material_between({5, 0}, kSea), 5);
}

TEST(Meshers, WindTheirTrianglesCounterClockwiseSeenFromOutside) {
    const Chunks boulder{
        chunk_of(4, [](int x, int y, int z) { return x == 1 && y == 1 && z == 1 ? kRock : Cell{}; })};
    for (const auto& [mesh, centre] :
         {std::pair{smooth_surface_of(boulder), 4.0f}, {surface_of(boulder), 6.0f}}) {
        EXPECT_EQ(quads(mesh), 6u);
        expect_faces_away_from(mesh, Vec3::splat(centre));
    }
}

TEST(Meshers, LeaveNoWallBetweenNeighbouringChunks) {
    for (const std::array<std::int32_t, 3> beside : {std::array{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}) {
        const Chunks pair{filled(32, kRock), filled(32, kRock, beside)};
        EXPECT_EQ(quads(surface_of(pair)), 10u * 32 * 32);
        EXPECT_EQ(quads(smooth_surface_of(pair)), 5u * 32 * 32);
    }
    // Of two chunks at the same coordinates, the later is the neighbour.
    const Chunks covered{filled(1, kRock), filled(1, {}, {1, 0, 0}), filled(1, kSea, {1, 0, 0})};
    EXPECT_EQ(quads(surface_of(covered)), 10u);
}

TEST(Meshers, ChunksAtTheEndsOfTheGridDoNotWrapRound) {
    const Chunks ends{filled(32, kRock, {INT32_MAX, 0, 0}), filled(32, kRock, {INT32_MIN, 0, 0})};
    EXPECT_EQ(quads(surface_of(ends)), 12u * 32 * 32);
    EXPECT_EQ(smooth_surface_of(ends).positions.front().x, 0x1p38f);
    EXPECT_EQ(collision_parts(ends).back().position.x, -0x1p38f);
}

TEST(Meshers, StopBeforeTheChunkThatWouldPassTheirLimit) {
    Chunks boards(120, chunk_of(32, [](int x, int y, int z) { return (x + y + z) % 2 ? kRock : Cell{}; }));
    for (std::int32_t x = 0; Chunk & board : boards) board.coords[0] = x += 2;
    // A board has 16,384 lone cells, and a smooth vertex in 33 * 33 * 33 cubes less four at its corners.
    const TerrainMesh blocky = surface_of(boards);
    EXPECT_EQ(blocky.positions.size(), 10u * 16'384 * 24);
    EXPECT_EQ(quads(blocky), 10u * 16'384 * 6);
    EXPECT_EQ(smooth_surface_of(boards).normals.size(), 116u * 35'933);
    EXPECT_EQ(collision_parts(boards).size(), 64u * 16'384);
    EXPECT_EQ(collision_parts(boards, 40'000).size(), 2u * 16'384);
}

TEST(BlockyMesh, ACellIsSixQuadsInFaceOrder) {
    const TerrainMesh mesh = surface_of(Chunks{filled(1, kRock)});
    const Vec3 corners[] = {{4, 0, 0}, {4, 4, 0}, {4, 4, 4}, {4, 0, 4}, {0, 0, 4}, {0, 4, 4},
                            {0, 4, 0}, {0, 0, 0}, {0, 4, 0}, {0, 4, 4}, {4, 4, 4}, {4, 4, 0},
                            {0, 0, 4}, {0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {4, 0, 4}, {4, 4, 4},
                            {0, 4, 4}, {0, 0, 4}, {0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}};
    ASSERT_THAT(mesh.positions, ElementsAreArray(corners));
    EXPECT_EQ(mesh.normals[8], math::kUp);
    EXPECT_THAT(std::span(mesh.indices).last(6), ElementsAre(20, 21, 22, 20, 22, 23));
}

TEST(BlockyMesh, MapsTheCellMaterials) {
    std::vector<int> mapped;
    for (std::uint8_t material = 1; material <= 19; ++material) {
        mapped.push_back(surface_of(Chunks{filled(1, {material, 255})}).materials.at(0));
    }
    EXPECT_THAT(mapped, ElementsAreArray({2, 6, 5, 8, 3, 8, 8, 15, 7, 7, 8, 4, 3, 4, 5, 9, 1, 8, 8}));
}

TEST(BlockyMesh, LegacyCellsHideFacesAcrossChunksUnlessOfTheEmptyKind) {
    const std::vector<LegacyCell> nothing(16'384);
    std::vector<LegacyChunk> chunks{{nothing, {1, -1, 2}}, {nothing, {1, 0, 2}}};
    chunks[0].cells[15 * 1024] = {.material = 2};
    chunks[1].cells[0] = {.material = 2};
    EXPECT_EQ(quads(legacy_surface_of(chunks)), 10u);

    chunks[1].cells[0].kind = 5;
    const TerrainMesh mesh = legacy_surface_of(chunks);
    ASSERT_EQ(quads(mesh), 6u);
    EXPECT_EQ(mesh.positions[0], (Vec3{132, -4, 256}));
    EXPECT_THAT(mesh.materials, Each(6));
}

TEST(Terrain, TextureCoordinatesFollowTheNormal) {
    EXPECT_THAT(face_uv({8, 4, 12}, {0.8f, -0.6f, 0}, 0.25f), ElementsAre(2, 3));
    EXPECT_THAT(face_uv({8, 4, 12}, {-1, 0, 0}, 0.25f), ElementsAre(3, 1));
    EXPECT_THAT(face_uv({8, 4, 12}, {0.5f, 0.5f, 0.7f}, 0.25f), ElementsAre(2, 1));
}

TEST(CollisionParts, ABlockIsAsTallAsItsCellIsFull) {
    Chunk chunk = filled(32, {}, {1, -1, 0});
    chunk.cells[0] = kSea;
    chunk.cells[1] = {5, 0};
    chunk.cells[2 + 32 * (4 + 32 * 3)] = {9, 51};
    EXPECT_EQ(solid_cells(Chunks{chunk, chunk}), 6u);
    const auto parts = collision_parts(Chunks{chunk});
    ASSERT_THAT(parts, SizeIs(1));
    EXPECT_THAT(parts[0].position, is_near({138, -115.6f, 18}));
    EXPECT_THAT(parts[0].size, is_near({4, 0.8f, 4}));
    EXPECT_EQ(
        parts[0],
        (part::Part{.position = parts[0].position, .size = parts[0].size, .material = 9, .pinned = true}));
}

TEST(CollisionParts, OnlyCellsBuriedWithinTheirOwnChunkAreLeftOut) {
    const Chunk cube = chunk_of(8, [](int x, int y, int z) {
        return std::min({x, y, z}) >= 2 && std::max({x, y, z}) <= 4 ? kRock : kSea;
    });
    EXPECT_THAT(collision_parts(Chunks{cube}), SizeIs(26));
    EXPECT_THAT(collision_parts(Chunks{filled(4, kRock), filled(4, kRock, {1, 0, 0})}), SizeIs(2 * (64 - 8)));
}

}  // namespace
}  // namespace world::terrain

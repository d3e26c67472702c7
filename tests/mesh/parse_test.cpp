/*
 * Feeds short OBJ texts to the mesh parser and checks the triangles, normals and error texts that
 * come out.
 */
#include "mesh/parse.h"

#include <gmock/gmock.h>

namespace mesh {
namespace {

using testing::ElementsAre;

// A rectangle 2 wide and 3 high at z = 0, listed counterclockwise as seen from +z.
const std::string kCorners = "v 0 0 0\nv 2 0 0\nv 2 3 0\nv 0 3 0\n";

base::Result<Mesh> parsed(const std::string& text) {
    return parse(base::as_bytes(text));
}

TEST(ParseMesh, CutsPolygonsIntoFansThatShareTheirCorners) {
    // Negative numbers count back from the latest entry: -2 among four corners is corner 3. The
    // fan starts at the first corner, giving 0 1 2 and 0 2 3. The second texture coordinate is
    // flipped, so 1 becomes 0.
    const auto mesh = parsed(kCorners + "vn 0 0 1\r\nvt 0.25 1\nf 1/1/1 2//1 -2//-1 4//1\n");
    ASSERT_TRUE(mesh);
    EXPECT_THAT(mesh->base_faces(), ElementsAre(Face{0, 1, 2}, Face{0, 2, 3}));
    EXPECT_THAT(mesh->vertices()[0].uv, ElementsAre(0.25f, 0));
    EXPECT_EQ(mesh->vertices()[2].position, (Triple{2, 3, 0}));
    EXPECT_EQ(mesh->max(), (Triple{2, 3, 0}));
}

TEST(ParseMesh, GivesFacesWithoutNormalsTheirOwn) {
    // The edges from corner 1, {2, 0, 0} and {2, 3, 0}, have a cross product of {0, 0, 6}, so the
    // normal is +z; the reversed order gives -z. The mtllib line has no effect.
    const auto mesh = parsed(kCorners + "mtllib /etc/passwd\nf 1 2 3\nf 1 3 2\n");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices()[mesh->base_faces()[0][0]].normal, (Triple{0, 0, 1}));
    EXPECT_EQ(mesh->vertices()[mesh->base_faces()[1][0]].normal, (Triple{0, 0, -1}));
}

TEST(ParseMesh, RefusesWhatCannotBeDrawn) {
    const std::string lacking = "a face names a vertex that the mesh lacks";
    // A face of two corners makes no triangle. Numbers start at 1, so 0 is refused like 5. In the
    // last case the infinite coordinate is reported ahead of the bad face.
    const std::pair<std::string, std::string> cases[] = {
        {"version 2.00\n\x0c", "mesh version 2.00"},
        {"", "the mesh has no faces"},
        {kCorners + "f 1 2\n", "the mesh has no faces"},
        {kCorners + "f 1 2 5\n", lacking},
        {kCorners + "f 0 1 2\n", lacking},
        {kCorners + "f 1 2 -2147483648\n", lacking},
        {kCorners + "f 1/1 2/1 3/1\n", lacking},
        {kCorners + "v 1e99 0 0\nf 1 2 5\n", "the mesh holds a number that is not finite"},
    };
    for (const auto& [text, error] : cases) {
        const auto mesh = parsed(text);
        ASSERT_FALSE(mesh) << text;
        EXPECT_EQ(mesh.error(), error);
    }
    // Mesh::make checks indices itself: three vertices end at index 2.
    EXPECT_FALSE(Mesh::make({{}, {}, {}}, {{0, 1, 3}}));
}

}  // namespace
}  // namespace mesh

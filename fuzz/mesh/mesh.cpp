/*
 * Parses the input as a mesh and follows the base faces' indices into its vertices.
 */
#include <cstdlib>

#include "mesh/parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto mesh = mesh::parse({data, size});
    if (!mesh) return 0;
    for (const mesh::Face& face : mesh->base_faces()) {
        for (const std::uint32_t index : face) {
            // The negated comparison also stops on a NaN, which `>` would let through.
            if (!(mesh->vertices()[index].position[0] <= mesh->max()[0])) std::abort();
        }
    }
    return 0;
}

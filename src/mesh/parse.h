#pragma once

#include <cstddef>
#include <string>

#include "base/bytes.h"
#include "base/result.h"
#include "mesh/mesh.h"

namespace mesh {

/// A mesh file of more bytes than this is refused.
inline constexpr std::size_t kMaxFileSize = 32 << 20;

/// A mesh file that makes more triangles than this is refused.
inline constexpr std::size_t kMaxFaces = 1 << 19;

/// Reads Wavefront OBJ text. Polygons are cut into fans, and faces without normals are flat.
/// Safe on any input and any thread; no other file is opened.
base::Result<Mesh> parse(base::ByteView file);

}  // namespace mesh

#pragma once

#include <cstddef>
#include <unordered_map>

#include "render/frame_stats.h"
#include "render/gpu/gl.h"
#include "render/scene/parts.h"

namespace render::gpu {

/// What a graphics device can afford.
struct Budget {
    /// The side in texels of each shadow cascade.
    GLsizei shadow_side = 0;
    /// Samples to a pixel of the world.
    GLsizei samples = 0;
    /// The same for a window's frames. A software driver gets 0: multisampling would halve its frame rate.
    GLsizei window_samples = 0;
    /// The most taps of a texture that is seen at a slant.
    float anisotropy = 1;
    /// The longest side of a texture, and of a frame.
    GLsizei longest_side = 0;

    /// What suits the current context.
    static Budget of_this_device();
};

/// The picture at that size, with its colours multiplied by their alpha if `premultiply` is set.
images::Picture prepared(const images::Picture& picture, std::uint32_t width, std::uint32_t height,
                         bool premultiply);

/// Makes the mipmaps of the bound texture and lets them be used.
void finish_mipmaps(GLenum target, GLenum wrap, const Budget& budget);

/// A mesh on the device. Its vertex array leaves the instance attributes to whoever draws it.
struct DeviceMesh {
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    GLsizei index_count = 0;
};

/// The device's copies of shared meshes and pictures. Each lasts for as long as someone else holds its
/// source.
class Uploads {
public:
    /// Counts what it sends into `stats`.
    Uploads(const Budget& budget, FrameStats& stats) : budget_(budget), stats_(stats) {}

    /// The copy of a mesh, made on first use.
    const DeviceMesh& mesh(const parts::SharedMesh& source);

    /// The premultiplied copy of a picture, made on first use.
    const Texture& texture(const parts::SharedTexture& source);

    /// Drops the copies whose sources nobody else holds.
    void sweep();

private:
    const Budget& budget_;
    FrameStats& stats_;
    std::unordered_map<parts::SharedMesh, DeviceMesh> meshes_;
    std::unordered_map<parts::SharedTexture, Texture> textures_;
};

}  // namespace render::gpu

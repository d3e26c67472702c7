/*
 * Decides what the device can afford and sends meshes and pictures to it. `Uploads` keeps one
 * device copy for each shared source, keyed by the shared pointer: the first request fills it and
 * later ones return the same entry. Pictures pass through `prepared`, which checks, premultiplies
 * and resizes them, and then get mipmaps according to the budget. `sweep` drops copies whose
 * source has no other owner. All but the work on pixels in memory needs a current context.
 */
#include "render/gpu/uploads.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <GLES2/gl2ext.h>

namespace render::gpu {
namespace {

constexpr std::uint32_t kLongestPictureSide = 2048;

constexpr Attribute kVertexAttributes[] = {
    {0, 3, GL_FLOAT, offsetof(mesh::Vertex, position)},
    {1, 3, GL_FLOAT, offsetof(mesh::Vertex, normal)},
    {2, 2, GL_FLOAT, offsetof(mesh::Vertex, uv)},
    {3, 4, GL_UNSIGNED_BYTE, offsetof(mesh::Vertex, colour)},
};

// The pixels along one side of a source that fall into one pixel of the result; never none.
std::pair<std::size_t, std::size_t> footprint(std::size_t index, std::size_t from, std::size_t to) {
    // Shrinking 10 pixels to 4, index 1 covers 2 up to 5. Enlarging 2 to 4, index 2 would run from
    // 1 to 1, so the end is raised to 2 and the pixel is repeated.
    const std::size_t first = index * from / to;
    return {first, std::max((index + 1) * from / to, first + 1)};
}

// Averages the block of source pixels behind each result pixel, channel by channel, rounding down.
// The source must not be empty and its bytes must match its size, which `prepared` sees to.
images::Picture resized(const images::Picture& source, std::uint32_t width, std::uint32_t height) {
    images::Picture result{.width = width, .height = height};
    result.rgba.reserve(std::size_t{width} * height * 4);
    for (std::size_t pixel = 0; pixel < std::size_t{width} * height; ++pixel) {
        const auto [top, bottom] = footprint(pixel / width, source.height, height);
        const auto [left, right] = footprint(pixel % width, source.width, width);
        std::array<std::size_t, 4> sums{};
        for (std::size_t y = top; y < bottom; ++y) {
            // `left * 4` starts on a red byte, so the remainder by 4 names the channel.
            for (std::size_t byte = left * 4; byte < right * 4; ++byte)
                sums[byte % 4] += source.rgba[y * source.width * 4 + byte];
        }
        for (const std::size_t sum : sums)
            result.rgba.push_back(static_cast<std::uint8_t>(sum / ((bottom - top) * (right - left))));
    }
    return result;
}

}  // namespace

Budget Budget::of_this_device() {
    const std::string_view name = driver_text(GL_RENDERER);
    const bool in_software = name.contains("llvmpipe") || name.contains("softpipe");
    Budget budget{
        .shadow_side = std::min(in_software ? 1024 : 2048, limit(GL_MAX_TEXTURE_SIZE) / 2),
        .samples = std::min(4, limit(GL_MAX_SAMPLES)),
        .longest_side = std::min(limit(GL_MAX_TEXTURE_SIZE), limit(GL_MAX_RENDERBUFFER_SIZE)),
    };
    budget.window_samples = in_software ? 0 : budget.samples;
    // The limit may be queried only where the extension exists. Elsewhere `anisotropy` stays 1,
    // and `finish_mipmaps` then leaves the parameter alone.
    if (!in_software && driver_text(GL_EXTENSIONS).contains("GL_EXT_texture_filter_anisotropic")) {
        budget.anisotropy = static_cast<float>(std::min(8, limit(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT)));
    }
    return budget;
}

images::Picture prepared(const images::Picture& picture, std::uint32_t width, std::uint32_t height,
                         bool premultiply) {
    const bool is_sound =
        !picture.rgba.empty() && picture.rgba.size() == std::size_t{picture.width} * picture.height * 4;
    // A picture whose bytes do not match its size becomes one pixel of zeros, so nothing later
    // reads past its end.
    images::Picture result = is_sound ? picture : images::Picture{base::Bytes(4), 1, 1};
    // Premultiplying comes before resizing, so that the hidden colour of transparent pixels does
    // not bleed into the averages.
    for (std::size_t at = 0; premultiply && at < result.rgba.size(); at += 4) {
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            // Adding 127 rounds to the nearest: 150 at alpha 100 gives 15127 / 255 = 59, where
            // plain division would give 58.
            result.rgba[channel] =
                static_cast<std::uint8_t>((result.rgba[channel] * result.rgba[at + 3] + 127) / 255);
        }
    }
    if (result.width == width && result.height == height) return result;
    return resized(result, width, height);
}

void finish_mipmaps(GLenum target, GLenum wrap, const Budget& budget) {
    glGenerateMipmap(target);
    set_sampling(target, GL_LINEAR_MIPMAP_LINEAR, wrap);
    if (budget.anisotropy > 1) glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, budget.anisotropy);
}

const DeviceMesh& Uploads::mesh(const parts::SharedMesh& source) {
    // Inserts an empty copy or finds the old one with a single lookup. The map's nodes do not move
    // as it grows, so returned references last until the entry is swept.
    const auto [entry, is_new] = meshes_.try_emplace(source);
    DeviceMesh& copy = entry->second;
    if (!is_new) return copy;

    // The binding of an index buffer belongs to the vertex array, so the array has to be bound
    // before the buffers are filled.
    glBindVertexArray(copy.layout.name());
    fill(copy.vertices, GL_ARRAY_BUFFER, std::as_bytes(source->vertices()), GL_STATIC_DRAW);
    fill(copy.indices, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(source->base_faces()), GL_STATIC_DRAW);
    point_at(kVertexAttributes, sizeof(mesh::Vertex), 0);
    // Each face holds three indices.
    copy.index_count = static_cast<GLsizei>(source->base_faces().size() * 3);
    stats_.geometry_bytes += source->vertices().size_bytes() + source->base_faces().size_bytes();
    return copy;
}

const Texture& Uploads::texture(const parts::SharedTexture& source) {
    const auto [entry, is_new] = textures_.try_emplace(source);
    if (!is_new) return entry->second;

    // Each side is limited separately: 4096 by 1024 becomes 2048 by 1024, which changes the texels
    // but not the texture coordinates.
    const images::Picture picture = prepared(*source, std::clamp(source->width, 1u, kLongestPictureSide),
                                             std::clamp(source->height, 1u, kLongestPictureSide), true);
    bind(entry->second, GL_TEXTURE_2D, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(picture.width),
                 static_cast<GLsizei>(picture.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    finish_mipmaps(GL_TEXTURE_2D, GL_REPEAT, budget_);
    stats_.texture_bytes += picture.rgba.size();
    return entry->second;
}

void Uploads::sweep() {
    // The map's key is itself one owner, so a count of 1 means that nobody else holds the source.
    const auto is_abandoned = [](const auto& entry) { return entry.first.use_count() == 1; };
    std::erase_if(meshes_, is_abandoned);
    std::erase_if(textures_, is_abandoned);
}

}  // namespace render::gpu

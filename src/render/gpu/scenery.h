#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "base/bytes.h"
#include "render/gpu/programs.h"
#include "render/gpu/uploads.h"
#include "render/scene/sky.h"

namespace render::gpu {

/// The pictures that every scene shares: sky, sun and moon, patterns, studs, ripples and particle sheets.
/// It starts with a plain sky, calm water and round particles, and nothing else.
class Scenery {
public:
    explicit Scenery(const Budget& budget);

    /// Each of these replaces what was there, unless it finds nothing. See `Renderer` for the rest.
    void load_sky(const sky::Faces& faces);
    void load_bodies(base::ByteView sun, base::ByteView moon);
    std::size_t load_patterns(const std::filesystem::path& folder);
    std::size_t load_ripples(const std::filesystem::path& folder);
    std::size_t load_sheets(const std::filesystem::path& folder);
    std::optional<std::array<std::uint32_t, 2>> load_studs(const std::filesystem::path& file);

    /// Binds every texture to its unit.
    void bind_all() const;

    /// The features that have nothing to show yet.
    Features lacking() const { return lacking_; }

    /// Whether the sun and the moon are loaded.
    bool has_bodies() const { return has_bodies_; }

    /// How many frames the ripples have.
    std::size_t ripple_count() const { return ripple_count_; }

private:
    void stack(Texture& texture, std::span<const images::Picture> layers, GLenum wrap,
               bool premultiply = false);

    const Budget& budget_;
    Texture sky_;
    Texture bodies_;
    Texture patterns_;
    Texture studs_;
    Texture ripples_;
    Texture sheets_;
    Features lacking_ = kPatterned | kStudded;
    bool has_bodies_ = false;
    std::size_t ripple_count_ = 1;
};

}  // namespace render::gpu

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "render/images/picture.h"
#include "world/math.h"

namespace dod::dom {
class Dom;
class Instance;
}  // namespace dod::dom

namespace render::sky {

/// One face of the sky, as it looks from inside.
struct Side {
    /// Ends the name of its file.
    std::string_view suffix;
    /// The property of a Sky instance that names its picture.
    std::string_view property;
    world::math::Vec3 forward;
    world::math::Vec3 up;

    /// The unit direction of a point of the picture; both run from 0 to 1 from the top left corner.
    world::math::Vec3 direction(float u, float v) const;
};

/// The six faces, in the order of a cube texture.
inline constexpr std::array<Side, 6> kSides = {{
    {"rt", "SkyboxRt", {1, 0, 0}, {0, 1, 0}},
    {"lf", "SkyboxLf", {-1, 0, 0}, {0, 1, 0}},
    {"up", "SkyboxUp", {0, 1, 0}, {0, 0, 1}},
    {"dn", "SkyboxDn", {0, -1, 0}, {0, 0, -1}},
    {"ft", "SkyboxFt", {0, 0, -1}, {0, 1, 0}},
    {"bk", "SkyboxBk", {0, 0, 1}, {0, 1, 0}},
}};

/// The pictures of a sky, in the order of `kSides`.
struct Faces {
    std::array<images::Picture, 6> pictures;
    /// The side in pixels of the cube. A picture of another size is stretched to it.
    std::uint32_t size = 0;

    /// The faces, at the size of the largest picture.
    static Faces of(std::array<images::Picture, 6> pictures);
};

/// The red, green and blue of a cloudless day sky; `height` is the y of a unit direction.
world::math::Vec3 clear_sky(float height);

/// The sky of a renderer that was given none.
Faces default_faces();

/// The folder "sky" of the content folder, if it holds sky pictures.
std::optional<std::filesystem::path> find_sky_root(const std::filesystem::path& content);

/// The folder "platformcontent/ios/textures/sky" of the install that an executable's folder belongs to.
std::optional<std::filesystem::path> find_platform_sky(const std::filesystem::path& folder);

/// What stands before "_up" in the first such file name of the folder; "day" when there is none.
std::string prefix_for(const std::filesystem::path& folder);

/// Reads the files named by the prefix, "_" and each side's suffix, as PNG, JPEG or DDS.
base::Result<Faces> load_faces(const std::filesystem::path& folder, std::string_view prefix);

/// The Sky in a place's Lighting service, or null.
const dod::dom::Instance* of_place(const dod::dom::Dom& dom);

}  // namespace render::sky

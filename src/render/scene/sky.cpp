/*
 * Supplies the six pictures of a sky cube, either read from a folder or computed from `clear_sky`.
 * The two find functions locate a folder, `prefix_for` tells which set of files it holds, and
 * `load_faces` reads that set. Both ways fill the pictures in the order of `kSides` and end in
 * `Faces::of`, which sets the size of the cube.
 */
#include "render/scene/sky.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/files.h"
#include "dod/dom.h"
#include "render/images/decode.h"
#include "render/scene/geometry.h"

namespace render::sky {
namespace {

using world::math::Vec3;

constexpr std::string_view kEndings[] = {".png", ".jpg", ".jpeg", ".dds"};

std::optional<std::string> find_prefix(const base::Path& folder) {
    for (const base::Path& file : base::list_folder(folder)) {
        const std::string stem = file.stem().string();
        // A file "day_up.png" gives "day". The ending is not checked here.
        if (stem.ends_with("_up")) return stem.substr(0, stem.size() - 3);
    }
    return std::nullopt;
}

base::Result<images::Picture> load_face(const base::Path& folder, const std::string& stem) {
    for (const std::string_view ending : kEndings) {
        const auto file = base::read_file(folder / (stem + std::string(ending)));
        if (!file) continue;
        auto picture = images::decode_bytes(*file);
        // A file that cannot be read lets the next ending have its turn, but one that cannot be
        // decoded ends the search, so its error is reported and not hidden by another file.
        if (!picture) return base::fail(fmt::format("{}{}: {}", stem, ending, picture.error()));
        return picture;
    }
    return base::fail(fmt::format("{} has no picture {}", folder.string(), stem));
}

}  // namespace

Vec3 Side::direction(float u, float v) const {
    // The cross product points to the viewer's right. The picture's middle gives `forward` itself,
    // and each edge lies 45 degrees from it, so neighbouring faces meet.
    return (forward + forward.cross(up) * (2 * u - 1) + up * (1 - 2 * v)).direction_or_zero();
}

Faces Faces::of(std::array<images::Picture, 6> pictures) {
    Faces faces{std::move(pictures)};
    for (const images::Picture& picture : faces.pictures)
        faces.size = std::max({faces.size, picture.width, picture.height});
    return faces;
}

Vec3 clear_sky(float height) {
    constexpr Vec3 kZenith{0.20f, 0.45f, 0.87f};
    constexpr Vec3 kMiddle{0.44f, 0.68f, 0.96f};
    constexpr Vec3 kHorizon{0.80f, 0.89f, 0.97f};
    constexpr Vec3 kNadir{0.42f, 0.60f, 0.82f};
    // The small constant rounds off the crease that the horizon would otherwise show.
    const float haze = std::exp(0.14f - std::hypot(height, 0.02f) * 7);
    const Vec3 blue = blend(kMiddle, height > 0 ? kZenith : kNadir, ramp(0, 1, std::abs(height)));
    // At height 0 the exponent is 0.14 - 0.02 * 7 = 0, so the haze is 1. Straight up it has fallen
    // to about 0.001.
    return blend(blue, kHorizon, haze);
}

Faces default_faces() {
    constexpr std::uint32_t kSide = 64;
    std::array<images::Picture, 6> pictures;
    for (std::size_t face = 0; face < pictures.size(); ++face) {
        pictures[face] = {.width = kSide, .height = kSide};
        // Rows follow each other from the top, and colours are taken at pixel centres: pixel 65 is
        // column 1 of row 1, at 1.5 / 64 both ways.
        for (std::uint32_t pixel = 0; pixel < kSide * kSide; ++pixel) {
            const auto centre = [](std::uint32_t index) {
                return (static_cast<float>(index) + 0.5f) / kSide;
            };
            const Vec3 colour =
                clear_sky(kSides[face].direction(centre(pixel % kSide), centre(pixel / kSide)).y);
            for (const float channel : {colour.x, colour.y, colour.z, 1.0f})
                pictures[face].rgba.push_back(byte_of(channel));
        }
    }
    return Faces::of(std::move(pictures));
}

std::optional<base::Path> find_sky_root(const base::Path& content) {
    const base::Path folder = content / "sky";
    return find_prefix(folder) ? std::optional(folder) : std::nullopt;
}

std::optional<base::Path> find_platform_sky(const base::Path& folder) {
    // The first folder that exists wins, even if it holds no pictures. The last two are relative
    // to the working directory.
    for (const base::Path& install : {folder, folder / "..", folder / "../../assets",
                                      folder / "../../../assets", base::Path("assets"), base::Path(".")}) {
        base::Path sky = install / "platformcontent/ios/textures/sky";
        if (base::is_folder(sky)) return sky;
    }
    return std::nullopt;
}

std::string prefix_for(const base::Path& folder) {
    return find_prefix(folder).value_or("day");
}

base::Result<Faces> load_faces(const base::Path& folder, std::string_view prefix) {
    std::array<images::Picture, 6> pictures;
    for (std::size_t face = 0; face < pictures.size(); ++face) {
        // One face that fails to load fails the whole sky.
        pictures[face] = TRY(load_face(folder, fmt::format("{}_{}", prefix, kSides[face].suffix)));
    }
    return Faces::of(std::move(pictures));
}

const dod::dom::Instance* of_place(const dod::dom::Dom& dom) {
    // Null when either the service or its Sky is absent. The result points into the dom and must
    // not outlive it.
    const dod::Id lighting = TRY_OR(nullptr, dom.find_class("Lighting"_name));
    return &dom.get(TRY_OR(nullptr, dom.find_child_of_class(lighting, "Sky"_name)));
}

}  // namespace render::sky

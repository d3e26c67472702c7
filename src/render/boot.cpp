/*
 * Loads the six pictures of a place's sky and hands them to the renderer in one step.
 */
#include "render/boot.h"

#include <utility>

#include "render/images/decode.h"
#include "render/scene/properties.h"
#include "render/scene/sky.h"

namespace render::boot {

std::optional<std::uint32_t> load_place_sky(Renderer& renderer, const dod::dom::Dom& dom,
                                            const content::Resolver& resolver) {
    const dod::dom::Instance* own = sky::of_place(dom);
    if (!own) return std::nullopt;

    // All six are decoded before the renderer is touched, so a failure at the last face leaves its
    // present sky alone.
    std::array<images::Picture, 6> pictures;
    for (std::size_t face = 0; face < pictures.size(); ++face) {
        const std::string_view reference = scene::reference_of(*own, {dod::Name(sky::kSides[face].property)});
        const base::Bytes file = TRY_OR(std::nullopt, resolver.read(reference));
        pictures[face] = TRY_OR(std::nullopt, images::decode_bytes(file));
    }
    const sky::Faces faces = sky::Faces::of(std::move(pictures));
    renderer.load_sky(faces);
    return faces.size;
}

}  // namespace render::boot

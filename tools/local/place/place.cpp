#include "local/place/place.h"

#include "dod/binary/writer.h"
#include "dod/dom.h"
#include "local/place/valley.h"
#include "local/place/village.h"
#include "place/signpost.luau.h"

namespace local {
namespace {

using namespace dod::types;

constexpr net::packet::to_client::Lighting kAfternoon{.ambient = {118, 118, 124},
                                                      .outdoor_ambient = {136, 140, 150},
                                                      .fog_color = {190, 212, 234},
                                                      .fog_start = 90,
                                                      .fog_end = 760,
                                                      .brightness = 1.1f,
                                                      .clock_time = 14.3f,
                                                      .geographic_latitude = 42,
                                                      .global_shadows = true,
                                                      .sky_shown = true};

dod::Id add(dod::dom::Dom& dom, std::optional<dod::Id> parent, std::string_view class_name,
            std::string_view name,
            std::initializer_list<std::pair<std::string_view, Variant>> properties = {}) {
    const dod::Id id = dom.insert(dod::Name(class_name), name, parent);
    dom.set(id, "Name"_name, name);
    for (const auto& [property, value] : properties) dom.set(id, dod::Name(property), value);
    return id;
}

base::Bytes signpost() {
    dod::dom::Dom dom;
    const dod::Id screen =
        add(dom, add(dom, std::nullopt, "StarterGui", "StarterGui"), "ScreenGui", "Signpost");
    const dod::Id card = add(dom, screen, "Frame", "Card",
                             {{"Position", UDim2{{0.5f, -140}, {0, 10}}},
                              {"Size", UDim2{{0, 280}, {0, 54}}},
                              {"BackgroundColor3", Color3::from_bytes(20, 30, 42)},
                              {"BackgroundTransparency", 0.3f},
                              {"BorderSizePixel", 0}});
    const auto add_line = [&](std::string_view name, std::string_view text, int top, float size,
                              Color3 colour) {
        add(dom, card, "TextLabel", name,
            {{"Position", UDim2{{}, {0, top}}},
             {"Size", UDim2{{1, 0}, {0, 22}}},
             {"BackgroundTransparency", 1.0f},
             {"Text", text},
             {"TextSize", size},
             {"TextColor3", colour}});
    };
    add_line("Title", "Tarn Village", 5, 20, Color3::from_bytes(255, 214, 120));
    add_line("Errand", "Welcome!", 28, 15, Color3::from_bytes(240, 244, 248));
    add(dom, screen, "LocalScript", "Tour",
        {{"Source", ProtectedString{std::string(embedded::kSignpostLuau)}}});
    return dod::binary::to_bytes(dom);
}

Place build_place() {
    std::vector<world::part::Part> parts;
    const world::part::PartId lift = village::build(Builder(parts));
    valley::add_floor(Builder(parts));

    Place place{.world = {.scene_colour = kAfternoon.ambient},
                .terrain = valley::terrain(),
                .lighting = kAfternoon,
                .content = {signpost()}};
    for (const world::part::Part& part : parts) {
        place.space.insert(part);
        place.world.parts.push_back(on_the_wire(part));
    }
    place.lift = on_the_wire(*place.space.get(lift));
    return place;
}

}  // namespace

const Place& the_place() {
    static const Place place = build_place();
    return place;
}

}  // namespace local

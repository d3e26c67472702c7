/*
 * Builds the one place that the local game offers and keeps it for the life of the process. The
 * village and the valley add their parts to a common list, and each part is then stored twice: in
 * the space, and in the form in which it travels. Alongside goes a serialized tree of instances
 * that gives the client a signpost and ambient sounds. the_place() builds all this on its first
 * call, and later calls share the result.
 */
#include "local/place/place.h"

#include "dod/binary/writer.h"
#include "dod/dom.h"
#include "local/place/valley.h"
#include "local/place/village.h"
#include "place/signpost.luau.h"

namespace local {
namespace {

using namespace dod::types;

// The ambient colour also becomes the world's scene colour in build_place(), so a change here
// reaches both.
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

// Without a parent the instance becomes a root of the tree. The C++ type of a value picks the type
// of the property, so 1.0f and 1 are not interchangeable. The answered id lets calls be nested.
dod::Id add(dod::dom::Dom& dom, std::optional<dod::Id> parent, std::string_view class_name,
            std::string_view name,
            std::initializer_list<std::pair<std::string_view, Variant>> properties = {}) {
    const dod::Id id = dom.insert(dod::Name(class_name), name, parent);
    dom.set(id, "Name"_name, name);
    for (const auto& [property, value] : properties) dom.set(id, dod::Name(property), value);
    return id;
}

void add_signpost(dod::dom::Dom& dom) {
    const dod::Id screen =
        add(dom, add(dom, std::nullopt, "StarterGui", "StarterGui"), "ScreenGui", "Signpost");
    // Starting 140 pixels left of the middle centres a card 280 wide: on a screen of 800 it runs
    // from 260 to 540.
    const dod::Id card = add(dom, screen, "Frame", "Card",
                             {{"Position", UDim2{{0.5f, -140}, {0, 10}}},
                              {"Size", UDim2{{0, 280}, {0, 54}}},
                              {"BackgroundColor3", Color3::from_bytes(20, 30, 42)},
                              {"BackgroundTransparency", 0.3f},
                              {"BorderSizePixel", 0}});
    // Each line is as wide as the card and 22 high. The title covers 5 to 27 and the errand 28 to
    // 50, so both fit into the card's 54.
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
    // The script's text is compiled into this program, so no file has to be found at run time.
    add(dom, screen, "LocalScript", "Tour",
        {{"Source", ProtectedString{std::string(embedded::kSignpostLuau)}}});
}

/// A sound that plays from the start and loops, heard from an unseen part at `at`.
struct Ambience {
    // Names both the part and the sound within it.
    std::string_view name;
    Vec3 at;
    std::string_view file;
    float volume;
    /// Within this many studs it is heard at its full volume, and beyond it fades.
    float near;
    /// Where it starts in its loop, in seconds, so that sounds of one file do not play in step.
    float start = 0;
};

// The four water sounds share one file and start 3 seconds apart, at 0, 3, 6 and 9. A new one
// needs a start of its own, or it will play in step with the first.
constexpr Ambience kAmbience[] = {
    {"Shore", {0, valley::kWaterLevel, -48}, "water.wav", 1, 15},
    {"West shore", {-30, valley::kWaterLevel, -53}, "water.wav", 1, 15, 3},
    {"East shore", {30, valley::kWaterLevel, -53}, "water.wav", 1, 15, 6},
    {"Under the jetty", {0, valley::kWaterLevel, -72}, "water.wav", 0.8f, 12, 9},
    {"Wind chime", village::kChime - Vec3{0, 0.5f, 0}, "chime.wav", 0.6f, 12},
};

void add_ambience(dod::dom::Dom& dom) {
    const dod::Id workspace = add(dom, std::nullopt, "Workspace", "Workspace");
    for (const Ambience& sound : kAmbience) {
        // The part only gives the sound a position: it is invisible, anchored so that it does not
        // fall, and lets players walk through it.
        const dod::Id part = add(dom, workspace, "Part", sound.name,
                                 {{"CFrame", CFrame{{sound.at.x, sound.at.y, sound.at.z}}},
                                  {"Size", Vector3{1, 1, 1}},
                                  {"Transparency", 1.0f},
                                  {"Anchored", true},
                                  {"CanCollide", false}});
        add(dom, part, "Sound", sound.name,
            {{"SoundId", std::string("zavaveza://sounds/").append(sound.file)},
             {"Volume", sound.volume},
             {"MinDistance", sound.near},
             {"MaxDistance", 400.0f},
             {"Looped", true},
             {"TimePosition", sound.start},
             {"IsPlaying", true}});
    }
}

// Signpost and sounds hang from separate roots, StarterGui and Workspace, in one document.
base::Bytes client_content() {
    dod::dom::Dom dom;
    add_signpost(dom);
    add_ambience(dom);
    return dod::binary::to_bytes(dom).value();
}

Place build_place() {
    std::vector<world::part::Part> parts;
    // The lift is remembered by its id, since a reference into the list could dangle once
    // add_floor() makes it grow. Both builders share the list, so the floor's ids follow on from
    // the village's.
    const world::part::PartId lift = village::build(Builder(parts));
    valley::add_floor(Builder(parts));

    Place place{.world = {.scene_colour = kAfternoon.ambient},
                .terrain = valley::terrain(),
                .lighting = kAfternoon,
                .content = {client_content()}};
    for (const world::part::Part& part : parts) {
        place.space.insert(part);
        place.world.parts.push_back(on_the_wire(part));
    }
    // The lookup needs no check, because the loop has just inserted every part. This copy is
    // separate from the one in the world's list.
    place.lift = on_the_wire(*place.space.get(lift));
    return place;
}

}  // namespace

const Place& the_place() {
    // The language makes this initialization happen once, even if several threads call at the same
    // time. The reference stays valid until the program exits.
    static const Place place = build_place();
    return place;
}

}  // namespace local

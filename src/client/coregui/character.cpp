/*
 * Gives the local player a character and takes it away again. `place_character` goes through
 * `own_character`, which returns the character that the player has or else loads, follows, dresses
 * and announces a new one, and then it sets the root's placement and poses the model. The loader
 * remembers its failures between calls, because a caller may ask again every frame.
 */
#include "client/coregui/character.h"

#include <cmath>

#include "client/coregui/tree.h"
#include "client/startup/logfile.h"
#include "script/character/appearance.h"
#include "script/character/model.h"
#include "script/character/rig.h"
#include "script/character/spawn.h"
#include "script/core/tree.h"

namespace client::coregui {
namespace {

using dod::Id;
using dod::dom::Dom;
using script::runtime::Runtime;

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr dod::types::Enum kCustomCamera{5};

void follow_with_the_camera(Dom& dom, Id character) {
    const Id camera = TRY_OR(, dom.find_class("Camera"_name));
    set_all(dom, camera,
            {{"CameraSubject"_name, dod::types::Ref{dom.find_child_of_class(character, "Humanoid"_name)}},
             {"CameraType"_name, kCustomCamera}});
}

std::optional<Id> own_character(Runtime& runtime, CharacterLoader& loader) {
    const Id player = TRY_OR(std::nullopt, runtime.local_player());
    // Leaving early here means that a character is dressed and announced once, not at every
    // placement.
    if (const std::optional<Id> known = script::character::character_of(runtime.dom(), player)) return known;

    const Id character = TRY_OR(std::nullopt, loader.load(runtime, player));
    follow_with_the_camera(runtime.dom(), character);
    script::character::dress(runtime, player, character);
    announce_character(runtime, player, character);
    return character;
}

}  // namespace

std::optional<Id> CharacterLoader::load(Runtime& runtime, Id player) {
    const bool r15 = script::character::wants_r15(runtime.dom());
    const bool stock = !script::character::starter_character(runtime.dom());
    // Only the stock model is given up on, per rig (false is index 0, true is 1). A starter
    // character that turns up later is still tried.
    if (stock && stock_is_broken_[r15]) return std::nullopt;

    const auto loaded = script::character::load(runtime, models_, player, {.r15 = r15});
    if (loaded) return *loaded;
    // Only an error that names a file condemns the stock model; after others the next call tries
    // again.
    if (stock && !loaded.error().file.empty()) stock_is_broken_[r15] = true;
    // The set holds each text once, so a refusal that repeats every frame is logged the first time
    // only.
    if (const auto [text, is_new] = reported_.insert(loaded.error().text()); is_new) {
        logfile::report(logfile::Level::Warning, "character: " + *text);
    }
    return std::nullopt;
}

void announce_character(Runtime& runtime, Id player, Id character) {
    runtime.note_event(player, "CharacterAdded"_name, character);
    runtime.note_changed(player, "Character"_name);
}

std::optional<Id> place_character(Runtime& runtime, CharacterLoader& loader, dod::types::Vector3 position,
                                  float yaw) {
    Dom& dom = runtime.dom();
    const Id character = TRY_OR(std::nullopt, own_character(runtime, loader));
    const Id root = TRY_OR(std::nullopt, script::character::root_of(dom, character));
    const float sine = std::sin(yaw * kRadiansPerDegree), cosine = std::cos(yaw * kRadiansPerDegree);
    // A turn about the vertical axis: at 90 degrees the sine is 1 and the cosine about 0, which
    // gives 0 0 1, 0 1 0, -1 0 0.
    script::tree::set_placement(dom, root, {position, {cosine, 0, sine, 0, 1, 0, -sine, 0, cosine}});
    script::rig::pose_model(dom, character);
    return character;
}

void clear_character(Runtime& runtime) {
    Dom& dom = runtime.dom();
    const Id player = TRY_OR(, runtime.local_player());
    if (const std::optional<Id> character = script::character::character_of(dom, player)) {
        script::character::set_aside(dom, *character);
    }
    // The reference is emptied even when no character was found above.
    dom.set(player, "Character"_name, dod::types::Ref{});
    // A stored value would hide the alias from scripts for good.
    dom.unset(player, "character"_name);
}

}  // namespace client::coregui

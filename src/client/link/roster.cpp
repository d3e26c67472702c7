/*
 * Mirrors the server's news of other players into the instance tree that scripts see. Joins and
 * departures create and destroy Players, snapshots place their characters, and animation messages
 * drive tracks on their humanoids. The roster's methods start from a user id, which `known_` maps
 * to an instance: `player_of` checks a hint before using it, while `move` rebuilds the map for
 * each snapshot. Characters are loaded only when a snapshot needs them, so an animation for a
 * player without one does nothing.
 */
#include "client/link/roster.h"

#include <cmath>

#include "client/coregui/character.h"
#include "client/coregui/players.h"
#include "client/coregui/tree.h"
#include "script/character/animation.h"
#include "script/character/model.h"
#include "script/character/rig.h"
#include "script/core/tree.h"

namespace client::connection {
namespace {

namespace animation = script::animation;
using dod::dom::Dom;

// The caller must have made sure that the id is free and must fire the events itself. The id is
// stored under both spellings of the property, so a script may read either.
dod::Id insert_player(Dom& dom, dod::Id players, const message::PlayerJoined& joined) {
    const std::int64_t user_id = joined.user_id;
    const dod::Id player = dom.insert("Player"_name, "Player", players);
    dom.set(player, "Name"_name, std::string_view(joined.name));
    dom.set(player, "UserId"_name, user_id);
    dom.set(player, "userId"_name, user_id);
    dom.set(player, "MembershipType"_name, dod::types::Enum{0});
    dom.set(player, "AccountAge"_name, std::int32_t{365});
    dom.set(player, "Neutral"_name, true);
    dom.set(player, "TeamColor"_name, dod::types::VazozIdoda{194});
    dom.set(player, "ChatMode"_name, dod::types::Enum{1});
    dom.set(player, "CharacterAppearanceId"_name, user_id);
    dom.set(player, "CharacterAppearance"_name, std::string_view(coregui::avatar_address(user_id)));
    return player;
}

/// False for a character without a root part, which stays as it is.
bool put(Dom& dom, dod::Id character, const net::packet::PlayerEntry& entry) {
    const auto root = script::character::root_of(dom, character);
    if (!root) return false;
    const auto [x, y, z] = entry.position;
    const float cos = std::cos(entry.yaw_radians);
    const float sin = std::sin(entry.yaw_radians);
    // A turn about the vertical axis alone: yaw 0 gives the identity, and a quarter turn gives {0,
    // 0, 1, 0, 1, 0, -1, 0, 0}. Any tilt that the root had is overwritten.
    script::tree::set_placement(dom, *root, {{x, y, z}, {cos, 0, sin, 0, 1, 0, -sin, 0, cos}});
    // The root has been placed by now, so a character without a humanoid still counts as moved.
    if (const auto humanoid = dom.find_child_of_class(character, "Humanoid"_name)) {
        dom.set(*humanoid, "Health"_name, entry.health);
        dom.set(*humanoid, "MaxHealth"_name, entry.max_health);
    }
    return true;
}

/// The humanoid's track of that animation, a playing one before a stopped one; made if there is none.
dod::Id track_for(Dom& dom, dod::Id humanoid, std::string_view animation_id) {
    for (const auto list : {animation::playing_on, animation::tracks_of}) {
        for (const dod::Id track : list(dom, humanoid)) {
            if (animation::animation_id_of(dom, track) == animation_id) return track;
        }
    }
    const dod::Id source = dom.insert("Animation"_name, "Animation");
    dom.set(source, "AnimationId"_name, animation_id);
    return animation::load(dom, humanoid, source);
}

}  // namespace

std::optional<bool> asks_for_r15(std::string_view avatar) {
    // A missing key gives npos, and a search from there finds no colon, so both cases end in the
    // same test.
    const std::size_t colon = avatar.find(':', avatar.find("\"resolvedAvatarType\""));
    if (colon == avatar.npos) return std::nullopt;
    // Skips blanks and the opening quote: in `"resolvedAvatarType": "R15"` the value starts at the
    // R, past the space and the quote.
    const std::size_t value = avatar.find_first_not_of(" \t\r\n\"", colon + 1);
    if (value == avatar.npos) return std::nullopt;
    if (avatar.substr(value).starts_with("R15")) return true;
    if (avatar.substr(value).starts_with("R6")) return false;
    return std::nullopt;
}

std::optional<dod::Id> Roster::player_of(const Dom& dom, std::uint32_t user_id) {
    if (const auto hint = known_.find(user_id); hint != known_.end()) {
        const dod::dom::Instance& player = dom.get(hint->second);
        // A Player without a parent must not count as listed, even when there is no Players
        // service to compare with.
        const bool listed = player.parent && player.parent == dom.find_class("Players"_name);
        if (listed && coregui::user_id_of(player) == user_id) return hint->second;
        known_.erase(hint);
    }
    // A failed search is not remembered, so an unknown id is searched for on every call.
    const auto player = coregui::player_by_id(dom, user_id);
    if (player) known_.emplace(user_id, *player);
    return player;
}

void Roster::list_the_players(const Dom& dom) {
    known_.clear();
    for (const dod::Id child : dom.children(TRY_OR(, dom.find_class("Players"_name)))) {
        if (dom.get(child).class_name != "Player"_name) continue;
        // `emplace` keeps the first entry, so of two Players with one id the earlier child is
        // used.
        if (const auto user_id = coregui::user_id_of(dom.get(child))) known_.emplace(*user_id, child);
    }
}

void Roster::admit(Core& core, const message::PlayerJoined& joined) {
    const dod::Id players = coregui::service(core.dom(), "Players"_name);
    if (player_of(core.dom(), joined.user_id)) return;
    const dod::Id player = insert_player(core.dom(), players, joined);
    core.runtime->fire_child_added(core.context(), players, player);
    core.runtime->fire_player_added(core.context(), players, player);
}

void Roster::dismiss(Core& core, std::uint32_t user_id) {
    Dom& dom = core.dom();
    const auto player = player_of(dom, user_id);
    if (!player) return;
    // The character is found through the Player, so it has to go first.
    if (const auto character = script::character::character_of(dom, *player)) dom.destroy(*character);
    dom.destroy(*player);
    known_.erase(user_id);
}

std::optional<dod::Id> Roster::character_for(Core& core, dod::Id player) {
    // An existing character returns here, so the appearance is ordered and the announcement made
    // once per load.
    if (const auto character = script::character::character_of(core.dom(), player)) return character;
    const auto loaded = core.characters.load(*core.runtime, player);
    if (!loaded) return std::nullopt;
    appearances_.order(core.dom(), player, *loaded);
    coregui::announce_character(*core.runtime, player, *loaded);
    return loaded;
}

void Roster::move(Core& core, std::span<const net::packet::PlayerEntry> entries, std::uint32_t local_id) {
    appearances_.deliver(core.dom());
    // A snapshot may list any number of strangers, and none of them may cost a search.
    list_the_players(core.dom());
    bool moved = false;
    for (const net::packet::PlayerEntry& entry : entries) {
        const auto found = known_.find(entry.user_id);
        if (entry.user_id == local_id || found == known_.end()) continue;
        const dod::Id player = found->second;
        // Scripts may have renumbered the local Player, so the id test above does not suffice.
        if (player == core.runtime->local_player()) continue;
        if (const auto character = character_for(core, player)) moved |= put(core.dom(), *character, entry);
    }
    // Posing covers every rig at once, so it is done after the loop and only when a root has been
    // placed.
    if (moved) script::rig::pose_every_rig(core.dom());
}

void Roster::animate(Core& core, const message::Animation& told) {
    Dom& dom = core.dom();
    const auto player = player_of(dom, told.user_id);
    const auto character = player ? script::character::character_of(dom, *player) : std::nullopt;
    const auto humanoid = character ? dom.find_child_of_class(*character, "Humanoid"_name) : std::nullopt;
    if (!humanoid) return;

    const dod::Id track = track_for(dom, *humanoid, told.animation_id);
    if (told.playing) {
        animation::play(*core.runtime, track, {told.fade_time, told.weight, told.speed},
                        animation::Cause::Server);
    } else {
        animation::stop(*core.runtime, track, told.fade_time, animation::Cause::Server);
    }
}

}  // namespace client::connection

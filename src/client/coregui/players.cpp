/*
 * Makes the local player and keeps its identity in the tree. `local_player` builds the Player
 * once, with its settings, appearance and folders, and afterwards just finds it through the
 * service's LocalPlayer ref. `join_player` builds on that to give the player its real name and id,
 * and fires the events that tell scripts of it. The remaining functions read ids back and look
 * players up by them.
 */
#include "client/coregui/players.h"

#include <fmt/format.h>

#include "base/site_config.h"
#include "client/coregui/tree.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"

namespace client::coregui {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::types::Enum;

void identify(Dom& dom, Id player, std::string_view name, std::int64_t user_id) {
    set_all(dom, player, {{"Name"_name, name}, {"UserId"_name, user_id}, {"userId"_name, user_id}});
}

void point_at_appearance(Dom& dom, Id player, std::int64_t user_id) {
    set_all(dom, player,
            {{"CharacterAppearanceId"_name, user_id}, {"CharacterAppearance"_name, avatar_address(user_id)}});
}

// Called only when the player is made, so a later join leaves values that have since changed as
// they are.
void give_default_settings(Dom& dom, Id player) {
    set_all(dom, player,
            {{"MembershipType"_name, Enum{0}},
             {"AccountAge"_name, 365},
             {"CameraMode"_name, Enum{0}},
             {"DevComputerCameraMode"_name, Enum{0}},
             {"DevComputerMovementMode"_name, Enum{0}},
             {"DevTouchCameraMode"_name, Enum{0}},
             {"DevTouchMovementMode"_name, Enum{0}},
             {"DevCameraOcclusionMode"_name, Enum{0}},
             {"DevEnableMouseLock"_name, true},
             {"CameraMaxZoomDistance"_name, 400.0f},
             {"CameraMinZoomDistance"_name, 0.5f},
             {"Neutral"_name, true},
             {"TeamColor"_name, dod::types::VazozIdoda{194}},
             {"ChatMode"_name, Enum{1}}});
}

void give_folders(Dom& dom, Id player) {
    dom.set(child(dom, player, "PlayerGui"_name, "PlayerGui"), "TopbarTransparency"_name, 0.5f);
    for (const dod::Name folder : {"Backpack"_name, "PlayerScripts"_name, "StarterGear"_name}) {
        child(dom, player, folder, folder.text());
    }
}

}  // namespace

std::string avatar_address(std::int64_t user_id) {
    return fmt::format("{}/v1/avatar-fetch?userId={}", base::kSiteBase, user_id);
}

Id local_player(Dom& dom, std::string_view name, std::int64_t user_id) {
    const Id players = service(dom, "Players"_name);
    // A known player is returned untouched and the name and id given here are ignored, which is
    // why `join_player` identifies it again.
    if (const std::optional<Id> known = script::tree::follow(dom, players, "LocalPlayer"_name)) return *known;

    const Id player = child(dom, players, "Player"_name, name);
    identify(dom, player, name, user_id);
    give_default_settings(dom, player);
    point_at_appearance(dom, player, user_id);
    const dod::types::Ref ref{player};
    set_all(dom, players, {{"LocalPlayer"_name, ref}, {"localPlayer"_name, ref}});
    give_folders(dom, player);
    return player;
}

Id join_player(script::Context context, std::string_view name, std::int64_t user_id) {
    script::runtime::Runtime& runtime = context.runtime();
    Dom& dom = runtime.dom();
    const Id players = service(dom, "Players"_name);
    const std::optional<Id> earlier = script::tree::follow(dom, players, "LocalPlayer"_name);
    // Has to be read before `local_player` runs, since that call may create the player under its
    // name. A player made earlier with an empty name counts as not yet announced.
    const bool announced = earlier && !dom.name(*earlier).empty();

    const Id player = local_player(dom, name, user_id);
    // Compared before `identify` overwrites the stored id. A player made with id 0 that joins as
    // 42 gets a new appearance here; one just made with 42 already has it.
    if (user_id_of(dom.get(player)) != user_id) point_at_appearance(dom, player, user_id);
    identify(dom, player, name, user_id);
    // The events come after `identify`, so that listeners find the final name and id. A second
    // join under a new name fires none of these three.
    if (!announced) {
        runtime.fire_property_changed(context, players, "LocalPlayer"_name);
        runtime.fire_child_added(context, players, player);
        runtime.fire_player_added(context, players, player);
    }
    return player;
}

std::optional<std::int64_t> user_id_of(const dod::dom::Instance& player) {
    // The kind of integer depends on who stored the value, so both plain widths are tried before
    // the smaller kinds.
    if (const auto* wide = player.get_if<std::int64_t>("UserId"_name)) return *wide;
    if (const auto* narrow = player.get_if<std::int32_t>("UserId"_name)) return *narrow;
    return script::tree::small_integer(player, "UserId"_name);
}

std::optional<Id> player_by_id(const Dom& dom, std::int64_t user_id) {
    for (const Id id : dom.children(TRY_OR(std::nullopt, dom.find_class("Players"_name)))) {
        // A Player without a readable id yields an empty optional, which equals no number, so it
        // is passed over.
        if (dom.get(id).class_name == "Player"_name && user_id_of(dom.get(id)) == user_id) return id;
    }
    return std::nullopt;
}

}  // namespace client::coregui

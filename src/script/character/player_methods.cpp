/*
 * Gives scripts the methods for finding players and teams, kicking a player, creating the local
 * player and getting its mouse. The lookups scan the children afresh on each call, so there is no
 * list to keep up to date. Methods that call `require` return its failure before they read or
 * change anything. Results of the others are kept as properties and children in the tree, where
 * later calls find them.
 */
#include "base/utf8.h"
#include "script/bridge/family.h"
#include "script/input/guiservice.h"

namespace script::bridge {
namespace {

/// In characters.
constexpr std::size_t kLongestKickReason = 400;

std::vector<Handle> children_of_class(const Handle& self, dod::Name class_name) {
    std::vector<Handle> found;
    // Looks at direct children only and compares the class exactly, so the result keeps the order
    // of the children and leaves out anything nested deeper.
    for (const dod::Id child : self.dom().children(self.id())) {
        if (self.dom().get(child).class_name == class_name) found.push_back(self.child(child));
    }
    return found;
}

std::vector<Handle> get_players(const Handle& self) {
    return children_of_class(self, "Player"_name);
}

std::vector<Handle> get_teams(const Handle& self) {
    return children_of_class(self, "Team"_name);
}

std::optional<Handle> get_player_from_character(const Handle& self, std::optional<Handle> character) {
    // No character gives no player. Without this check there would be no id to compare with.
    if (!character) return std::nullopt;
    for (const Handle& player : get_players(self)) {
        if (player.instance().ref("Character"_name) == character->id()) return player;
    }
    return std::nullopt;
}

std::optional<Handle> get_player_by_user_id(const Handle& self, std::int64_t user_id) {
    for (const Handle& player : get_players(self)) {
        // The first match is returned, so if two players share an id the earlier child wins.
        if (tree::whole_number(player.instance().get("UserId"_name)) == user_id) return player;
    }
    return std::nullopt;
}

Outcome<std::string_view> get_game_session_id(const Handle& self) {
    TRY(self.require("GetGameSessionID"));
    // An id that was never stored reads as empty text, not as a failure.
    return tree::text_of(self.instance(), "GameSessionId"_name).value_or("");
}

Outcome<> kick(Context context, const Handle& self, std::optional<std::string_view> message) {
    if (!self.is_a("Player"_name)) return fail("only a Player can be kicked");
    // Cut by characters, not bytes, so a long reason cannot end in the middle of one.
    const std::string_view reason = base::utf8::prefix(message.value_or(""), kLongestKickReason);
    self.set("Kicked"_name, true);
    self.set("KickReason"_name, reason);
    // A kick without a reason is still recorded above, but leaves the current error message alone.
    if (!reason.empty()) guiservice::set_error_message(context, reason);
    return {};
}

/// The local player is named "Player" only until it learns its user name.
bool has_local_player(const dod::dom::Dom& dom, dod::Id players) {
    if (dom.find_child(players, "Player")) return true;
    // Once renamed, the player is found through the LocalPlayer ref instead.
    const dod::dom::Instance& local = dom.get(TRY_OR(false, tree::follow(dom, players, "LocalPlayer"_name)));
    // The ref alone proves nothing, as it may still name a player that was moved away or
    // destroyed. Such a one does not stop a new player from being made.
    return local.parent == players && !local.destroyed;
}

Outcome<Handle> create_local_player(const Handle& self, std::optional<std::int64_t> user_id) {
    // The three checks come before the first insertion, so a refused call leaves the tree
    // unchanged.
    TRY(self.require("CreateLocalPlayer"));
    if (self.class_name() != "Players"_name) return fail("only Players can make a local player");
    dod::dom::Dom& dom = self.dom();
    if (has_local_player(dom, self.id())) return fail("Local player already exists");

    const dod::Id player = tree::insert_named(dom, "Player"_name, "Player", self.id());
    dom.set(player, "UserId"_name, user_id.value_or(0));
    dom.set(player, "CharacterAppearance"_name, "");
    tree::insert_named(dom, "StarterGear"_name, "StarterGear", player);
    // Set last, so that whoever follows LocalPlayer finds the player with its properties and
    // StarterGear in place.
    self.set("LocalPlayer"_name, dod::types::Ref{player});
    // The new handle has the caller's identity, and so no more rights than the caller.
    return handle(self.runtime(), player, self.identity());
}

Handle get_mouse(const Handle& self) {
    // Repeated calls return the same mouse, with whatever values it has by then. The defaults
    // below are written just once, at creation.
    if (const auto found = self.dom().find_child(self.id(), "Mouse")) return self.child(*found);
    const Handle mouse = self.child(tree::insert_named(self.dom(), "Mouse"_name, "Mouse", self.id()));
    mouse.set("X"_name, 0);
    mouse.set("Y"_name, 0);
    mouse.set("ViewSizeX"_name, 1280.0f);
    mouse.set("ViewSizeY"_name, 720.0f);
    mouse.set("Icon"_name, "");
    return mouse;
}

constexpr Method kMethods[] = {
    {"GetPlayers", bind<get_players>},
    {"GetTeams", bind<get_teams>},
    {"GetPlayerFromCharacter", bind<get_player_from_character>},
    {"GetPlayerByUserId", bind<get_player_by_user_id>},
    {"GetGameSessionID", bind<get_game_session_id>},
    {"Kick", bind<kick>},
    {"CreateLocalPlayer", bind<create_local_player>},
    {"GetMouse", bind<get_mouse>},
};

}  // namespace

Family player_methods() {
    return kMethods;
}

}  // namespace script::bridge

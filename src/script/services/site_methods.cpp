/*
 * Carries out the player and marketplace methods that talk to the site, and answers empty results
 * for a number of listings. Requests start from site_base, which prefers the address stored on the
 * tree's ContentProvider to the built-in one. It is read and checked anew each time, so a newly
 * stored address holds from the next request on. Reads go through ask_site and hand back the
 * reply, while a friendship change is posted and its result dropped.
 */
#include <fmt/format.h>

#include "base/site_config.h"
#include "base/text.h"
#include "script/bridge/family.h"
#include "script/json/json.h"
#include "script/services/web.h"

namespace script::bridge {
namespace {

/// One of the two requests that change a friendship.
struct FriendRequest {
    std::string_view method;
    std::string_view path;
    /// The form field that names the other player.
    std::string_view field;
};

constexpr FriendRequest kRequest{"RequestFriendship", "user/request-friendship", "recipientUserId"};
constexpr FriendRequest kRevoke{"RevokeFriendship", "user/decline-friend-request", "requesterUserId"};

/// The site's address, ending in exactly one slash.
host::Answer<std::string> site_base(const dod::dom::Dom& dom) {
    const std::optional<dod::Id> provider = dom.find_class("ContentProvider"_name);
    const auto* stored = provider ? dom.get(*provider).get_if<dod::types::String>("BaseUrl"_name) : nullptr;
    std::string_view address = stored ? std::string_view(*stored) : base::kSiteBase;
    while (address.ends_with('/')) address.remove_suffix(1);
    // Any script can write the base, and one that ends inside a query would call the page of its choice.
    if (address.contains('?') || address.contains('#'))
        return fail(fmt::format("{} is not a web address", address));
    TRY(check_address(address));
    // The loop above has cut all trailing slashes, so this one is the only one, and paths such as
    // "user/friend-status" must not start with their own.
    return fmt::format("{}/", address);
}

host::Answer<std::string> ask_site(const Handle& self, const std::string& path) {
    const std::string url = TRY(site_base(self.dom())) + path;
    return self.runtime().host().engine_get(url);
}

// The id may be stored under either spelling. get_friend_status takes a result below 1 for no
// usable id.
std::int64_t user_id_of(const Handle& player) {
    return tree::whole_number(player.instance().get_any({"UserId"_name, "userId"_name}));
}

const enums::Item* friend_status(std::string_view name) {
    return enums::item_named("FriendStatus", name);
}

Outcome<runtime::Decoded> get_product_info(const Handle& self, std::optional<std::int64_t> asset) {
    // A missing id counts as 0 and is refused with the others below 1, so `asset` holds a value
    // whenever it is dereferenced below.
    if (asset.value_or(0) < 1) return fail("GetProductInfo needs an asset id");
    return runtime::from_json(TRY(ask_site(self, fmt::format("marketplace/productinfo?assetId={}", *asset))));
}

Outcome<const enums::Item*> get_friend_status(Context context, const Handle& self,
                                              std::optional<Handle> other) {
    TRY(require_site_access(context, self, "Player", "GetFriendStatus"));
    const std::int64_t own_id = user_id_of(self);
    const std::int64_t other_id = other ? user_id_of(*other) : 0;
    // No request is made when the ids already settle the answer. A missing player counts as 0, so
    // the pairs 7 and 7, or 7 and 0, give NotFriend at once.
    if (own_id == other_id || own_id < 1 || other_id < 1) return friend_status("NotFriend");

    const auto reply =
        ask_site(self, fmt::format("user/friend-status?userId={}&otherUserId={}", own_id, other_id));
    if (!reply) return friend_status("Unknown");
    // The reply is not parsed as JSON: cutting at the quotes leaves each quoted word as a piece of
    // its own. {"status":"NotFriend"} gives {, status, :, NotFriend and }, and the first piece
    // that names a status other than Unknown wins.
    for (const std::string_view piece : base::split(*reply, '"')) {
        const enums::Item* status = friend_status(piece);
        if (status && piece != "Unknown") return status;
    }
    // A reply that names no status, or only Unknown, ends here. Unknown is answered only when the
    // request itself failed.
    return friend_status("NotFriend");
}

// The request is a template argument so that each of the two becomes a plain function that the
// table can bind. A reference argument needs an object with static storage, such as the constants
// above.
template <const FriendRequest& Request>
Outcome<> change_friendship(Context context, const Handle& self, std::optional<Handle> other) {
    TRY(require_site_access(context, self, "Player", Request.method));
    if (!other || other->class_name() != "Player"_name) {
        return fail(fmt::format("{} should be passed a Player", Request.method));
    }
    // The same text is sent as the query and as the body. For a player with id 5, kRequest gives
    // "recipientUserId=5".
    const std::string form = fmt::format("{}={}", Request.field, user_id_of(*other));
    // A failure is silent: scripts learn the outcome from GetFriendStatus.
    if (const auto site = site_base(self.dom())) {
        (void)self.runtime().host().http_post(fmt::format("{}{}?{}", *site, Request.path, form), form,
                                              "text/plain");
    }
    return {};
}

// The methods of the pages object that get_friends answers. Each call for the current page gives a
// new empty table, and advancing does nothing.
constexpr Method kEmptyPages[] = {
    {"GetCurrentPage", bind<[](Context context) { return Table(context); }>},
    {"AdvanceToNextPageAsync", bind<[] {}>},
};

Table get_friends(Context context, const Handle&) {
    const Table pages(context);
    set_functions(pages, kEmptyPages);
    // True from the start, so a script that loops until the last page stops after the first, empty
    // one.
    return pages.set("IsFinished", true);
}

Outcome<> set_universe_id(const Handle& self, std::int64_t id) {
    TRY(self.require("SetUniverseId"));
    self.set("UniverseId"_name, id);
    return {};
}

Outcome<> set_base_url(const Handle& self, std::string_view url) {
    TRY(self.require("SetBaseUrl"));
    self.set("BaseUrl"_name, url);
    return {};
}

constexpr Method kMethods[] = {
    {"SetUniverseId", bind<set_universe_id>},
    {"SetBaseUrl", bind<set_base_url>},
    {"__m_GetProductInfo", bind<get_product_info>},
    {"GetFriendStatus", bind<get_friend_status>, Callers::ClientCode},
    {"__m_RequestFriendship", bind<change_friendship<kRequest>>, Callers::ClientCode},
    {"__m_RevokeFriendship", bind<change_friendship<kRevoke>>, Callers::ClientCode},
    {"GetFriends", bind<get_friends>},
    {"GetFriendsOnline", bind<empty_table>},
    {"GetUserSets", bind<empty_table>},
    {"GetBaseSets", bind<empty_table>},
    {"GetBaseCategories", bind<empty_table>},
    {"GetCollection", bind<empty_table>},
    {"GetFreeModels", bind<empty_table>},
    {"GetFreeDecals", bind<empty_table>},
    {"GetPartsObscuringTarget", bind<empty_table>},
};

}  // namespace

Family site_methods() {
    return kMethods;
}

}  // namespace script::bridge

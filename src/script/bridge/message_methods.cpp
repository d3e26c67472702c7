// Bindable and remote events and functions. Remotes loop back: what a script sends arrives at the other
// side's event or callback of the same instance, in the same state.

#include "script/bridge/family.h"
#include "script/bridge/globals.h"
#include "script/services/storage.h"

namespace script::bridge {
namespace {

// None when there is no local player in the tree; scripts then see nil in that place.
std::optional<Handle> local_player(const Handle& self) {
    return self.child(self.runtime().local_player());
}

// The player goes ahead of the script's own arguments, so a handler gets `FireServer(5)` as
// (player, 5).
void fire_server(Context context, const Handle& self, Args arguments) {
    self.fire(context, "OnServerEvent"_name, local_player(self), arguments);
}

void fire_all_clients(Context context, const Handle& self, Args arguments) {
    self.fire(context, "OnClientEvent"_name, arguments);
}

void fire_client(Context context, const Handle& self, Args arguments) {
    // Drops the first argument, the player addressed, without reading it: `FireClient(player, 5)`
    // reaches the handlers as (5).
    fire_all_clients(context, self, arguments.from(1));
}

void fire_storage(Context context, dod::Name service, Value key, Value value) {
    // A key that is not text tells no watcher. The check also guards the dereference of
    // `plain_text()` below.
    if (!key.text()) return;
    const std::string text = value.boolean() ? "" : value.plain_text().value_or("");
    tell_watchers(context, service, *key.plain_text(), text);
}

// Methods are registered for the instance tag and not by class, so one body serves every `Fire`
// and picks by class here. It compares exact names: a class derived from one of these takes the
// last branch.
void fire(Context context, const Handle& self, Args arguments) {
    const dod::Name class_name = self.class_name();
    if (class_name == "BindableEvent"_name) {
        self.runtime().signals().fire_now(context, self.id(), "Event"_name, arguments);
    } else if (class_name == "RemoteEvent"_name) {
        fire_all_clients(context, self, arguments);
    } else if (class_name == "MemStorageService"_name || class_name == "AppStorageService"_name) {
        fire_storage(context, class_name, arguments[0], arguments[1]);
    } else {
        self.fire(context, "Event"_name, arguments);
    }
}

/// Calls the function last assigned to any of the instance's three invoke members; no values without one.
template <class... Types>
Values call_back(Context context, const Handle& self, const Types&... arguments) {
    // The table is keyed by instance id, so handles with different identities to one instance find
    // the same function.
    const auto callback = context.registry_table(registry::kInvokes).get<Function>(self.id());
    return callback ? callback->call(context, arguments...) : Values();
}

Values invoke(Context context, const Handle& self, Args arguments) {
    return call_back(context, self, arguments);
}

// Passes the player first, as `fire_server` does, and hands the callback's results back to the
// caller.
Values invoke_server(Context context, const Handle& self, Args arguments) {
    return call_back(context, self, local_player(self), arguments);
}

Values invoke_client(Context context, const Handle& self, Args arguments) {
    // Leaves out the player addressed, as `fire_client` does.
    return call_back(context, self, arguments.from(1));
}

// The gate runs first, so a refused caller learns no count. It counts direct children of whatever
// class, and nothing deeper.
Outcome<std::size_t> get_client_count(const Handle& self) {
    TRY(self.require("GetClientCount"));
    return self.dom().children(self.id()).size();
}

constexpr Method kMethods[] = {
    {"Fire", bind<fire>},
    {"FireServer", bind<fire_server>},
    {"FireClient", bind<fire_client>},
    {"FireAllClients", bind<fire_all_clients>},
    {"Invoke", bind<invoke>},
    {"InvokeServer", bind<invoke_server>},
    {"InvokeClient", bind<invoke_client>},
    {"GetClientCount", bind<get_client_count>},
};

}  // namespace

Family message_methods() {
    return kMethods;
}

}  // namespace script::bridge

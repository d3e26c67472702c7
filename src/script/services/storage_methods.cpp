/*
 * Keeps text items for the storage services and calls the functions bound to a key when it is set.
 * Items and watcher lists live in registry tables and not on the instances: items under the
 * service's class, lists under the class and key together. Handles of one class therefore share
 * their items. Setting an item stores it and then calls the watchers, while removing one calls
 * none.
 */
#include <fmt/format.h>

#include "script/bridge/family.h"
#include "script/bridge/globals.h"
#include "script/core/handler_list.h"
#include "script/services/storage.h"

namespace script::bridge {
namespace {

/// The texts of the service, which is told by its class.
Outcome<Table> items_of(Context context, const Handle& self) {
    const Ref items = context.registry_table(registry::kStorage).index(self.class_name().text());
    return with_value(context, items, [](Value value) { return value.to<Table>(); });
}

// The \x01 byte keeps the two parts apart: without it, class "AB" with key "C" and class "A" with
// key "BC" would share a list.
std::string watch_key(dod::Name service, std::string_view key) {
    return fmt::format("{}\x01{}", service.text(), key);
}

Outcome<Ref> get_item(Context context, const Handle& self, std::string_view key) {
    return TRY(items_of(context, self)).index(key);
}

Outcome<> set_item(Context context, const Handle& self, std::string_view key, std::string_view text) {
    // Stored before the watchers run, so a watcher that reads the key sees the new text, and the
    // text stays even if a watcher raises an error.
    TRY(items_of(context, self)).set(key, text);
    tell_watchers(context, self.class_name(), key, text);
    return {};
}

Outcome<bool> has_item(Context context, const Handle& self, std::string_view key) {
    // Only nil counts as absent, so a key set to an empty text is still there.
    return !TRY(get_item(context, self, key)).is_nil();
}

Outcome<> remove_item(Context context, const Handle& self, std::string_view key) {
    // The empty optional is written as nil, which takes the key out of the table.
    TRY(items_of(context, self)).set(key, std::nullopt);
    return {};
}

Table watch(Context context, const Handle& self, std::string_view key, const Function& watcher) {
    const Table lists = context.registry_table(registry::kStorageWatchers);
    const std::string list_key = watch_key(self.class_name(), key);
    // The list is made with a key's first watcher, so the dereference below has a table to work
    // on.
    if (lists.index(list_key).is_nil()) lists.set(list_key, Table(context));
    return signal::add_handler(context, *lists.get<Table>(list_key), watcher);
}

Outcome<Table> watch_and_fire(Context context, const Handle& self, std::string_view key,
                              const Function& watcher) {
    const Table connection = watch(context, self, key, watcher);
    // Only the new watcher is called, with the current text or "" when the key has none. It is
    // bound before this call, so a change that it makes to the key here already reaches it.
    watcher.call(context, TRY(items_of(context, self)).get<std::string>(key).value_or(""));
    return connection;
}

constexpr Method kMethods[] = {
    {"GetItem", bind<get_item>},
    {"getItem", bind<get_item>},
    {"SetItem", bind<set_item>},
    {"setItem", bind<set_item>},
    {"HasItem", bind<has_item>},
    {"hasItem", bind<has_item>},
    {"RemoveItem", bind<remove_item>},
    {"removeItem", bind<remove_item>},
    {"Bind", bind<watch>},
    {"bind", bind<watch>},
    {"BindAndFire", bind<watch_and_fire>},
    {"bindAndFire", bind<watch_and_fire>},
};

}  // namespace

void tell_watchers(Context context, dod::Name service, std::string_view key, std::string_view text) {
    const auto list = context.registry_table(registry::kStorageWatchers).get<Table>(watch_key(service, key));
    if (!list) return;
    // What a watcher binds or disconnects counts from the next notification.
    std::vector<Function> watchers;
    for (const double number : signal::handler_numbers(*list))
        watchers.push_back(*list->get<Function>(number));
    for (const Function& watcher : watchers) watcher.call(context, text);
}

Family storage_methods() {
    return kMethods;
}

}  // namespace script::bridge

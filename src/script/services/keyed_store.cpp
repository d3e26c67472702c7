/*
 * Routes each read, write and removal to one of two backends, chosen once when the store is made
 * from an instance. An instance that memorystore has a name for goes to the runtime's memory, and
 * one with a data store address goes to the host. From then on the place that was kept picks the
 * branch.
 */
#include "script/services/keyed_store.h"

#include "script/stores/instances.h"

namespace script::bridge {

Outcome<host::DataStoreAt> store_place(const Handle& self) {
    if (auto at = datastore::at_of(self.dom(), self.id())) return *std::move(at);
    return fail("that is not a DataStore");
}

Outcome<KeyedStore> KeyedStore::of(const Handle& self) {
    if (auto holder = memorystore::name_of(self.dom(), self.id())) {
        return KeyedStore(self.runtime(), std::move(holder->name));
    }
    return KeyedStore(self.runtime(), TRY(store_place(self)));
}

host::Answer<std::optional<std::string>> KeyedStore::get(std::string_view key) const {
    // map() throws when the place is an address, so this branch has to come first.
    if (address()) return runtime_->host().data_get(*address(), key);
    return runtime_->memory().get(map(), key, runtime_->scheduler().now());
}

host::Answer<void> KeyedStore::set(std::string_view key, std::string text,
                                   std::optional<double> expiry) const {
    if (address()) return runtime_->host().data_set(*address(), key, text);
    runtime_->memory().set(map(), key, std::move(text), expiry, runtime_->scheduler().now());
    return {};
}

host::Answer<std::optional<std::string>> KeyedStore::remove(std::string_view key) const {
    if (address()) return runtime_->host().data_remove(*address(), key);
    return runtime_->memory().remove(map(), key);
}

}  // namespace script::bridge

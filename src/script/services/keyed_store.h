#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "script/bridge/handle.h"
#include "script/host/host.h"

namespace script::bridge {

/// The address of the data store that the instance stands for, or "that is not a DataStore".
Outcome<host::DataStoreAt> store_place(const Handle& self);

/// JSON texts under keys: a map of the runtime's memory, or a data store of the host. It holds nothing of the
/// tree, so it stays good whatever scripts do to the instance that it came from.
class KeyedStore {
public:
    /// The store that an instance stands for, or "that is not a DataStore".
    static Outcome<KeyedStore> of(const Handle& self);

    /// The text under a key.
    host::Answer<std::optional<std::string>> get(std::string_view key) const;

    /// Replaces the text under a key. Only memory forgets it after `expiry` seconds.
    host::Answer<void> set(std::string_view key, std::string text, std::optional<double> expiry) const;

    /// Removes a key and answers what it held.
    host::Answer<std::optional<std::string>> remove(std::string_view key) const;

private:
    /// The name of a map, or the address of a data store.
    using Place = std::variant<std::string, host::DataStoreAt>;

    KeyedStore(runtime::Runtime& runtime, Place place) : runtime_(&runtime), place_(std::move(place)) {}

    const host::DataStoreAt* address() const { return std::get_if<host::DataStoreAt>(&place_); }
    const std::string& map() const { return std::get<std::string>(place_); }

    runtime::Runtime* runtime_;
    Place place_;
};

}  // namespace script::bridge

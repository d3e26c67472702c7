#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dod/dom.h"
#include "script/host/host.h"

/// The instances through which scripts reach the host's data stores. What is missing is made, up to the
/// DataModel, and no event fires for it.
namespace script::datastore {

/// The data-store service.
dod::Id service_of(dod::dom::Dom& dom);

/// The instance of one store. Name and scope are joined unescaped, so ("a/b", "c") is also ("a", "b/c").
dod::Id store_for(dod::dom::Dom& dom, std::string_view name, std::string_view scope, bool ordered);

/// The store that has no name.
dod::Id global_store(dod::dom::Dom& dom);

/// The store that an instance addresses. Its properties tell, whatever its name and class.
std::optional<host::DataStoreAt> at_of(const dod::dom::Dom& dom, dod::Id id);

/// Whether the instance is of one of the two store classes.
bool is_a_store(const dod::dom::Dom& dom, dod::Id id);

}  // namespace script::datastore

/// The instances through which scripts reach `Memory`, found or made in the same way.
namespace script::memorystore {

/// What a holder instance stands for.
struct Holder {
    /// The name of the map or queue.
    std::string name;
    /// "MemoryStoreSortedMap", "MemoryStoreHashMap" or "MemoryStoreQueue".
    std::string kind;

    bool operator==(const Holder&) const = default;
};

/// The memory-store service.
dod::Id service_of(dod::dom::Dom& dom);

/// The instance, of the class `kind`, that stands for one map or queue.
dod::Id holder_for(dod::dom::Dom& dom, std::string_view name, std::string_view kind);

/// What an instance stands for; none unless its properties are a holder's.
std::optional<Holder> name_of(const dod::dom::Dom& dom, dod::Id id);

}  // namespace script::memorystore

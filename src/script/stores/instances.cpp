/*
 * Maps data stores, and memory-store maps and queues, to instances in the tree and back. On the
 * way in, a child name is built from the parts of the address, and the service's child of that
 * name is taken or made. The parts are also written to the new child as properties. On the way
 * back those properties are read, and the child's name is left alone.
 */
#include "script/stores/instances.h"

#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "script/core/tree.h"

namespace script {
namespace {

using dod::Id;
using dod::Name;
using dod::dom::Dom;
using tree::text_of;

using Property = std::pair<Name, dod::types::Variant>;

// The child of that name, whatever its class and properties, or else a new one with these.
Id find_or_make(Dom& dom, Id parent, Name class_name, std::string_view name,
                std::initializer_list<Property> properties) {
    if (const auto found = dom.find_child(parent, name)) return *found;
    const Id made = tree::insert_named(dom, class_name, name, parent);
    // A child that was found never gets here, so the properties passed in matter only when the
    // instance is made.
    for (const auto& [property, value] : properties) dom.set(made, property, value);
    return made;
}

}  // namespace

namespace datastore {

Id service_of(Dom& dom) {
    return tree::service_by_name(dom, "ZivaDirezAzazuzi"_name);
}

Id store_for(Dom& dom, std::string_view name, std::string_view scope, bool ordered) {
    const Name class_name = ordered ? "OrderedDataStore"_name : "GlobalDataStore"_name;
    // The first part keeps the two orders apart: name "Coins" with scope "global" gives
    // "sorted/Coins/global" or "standard/Coins/global".
    const std::string path = fmt::format("{}/{}/{}", ordered ? "sorted" : "standard", name, scope);
    return find_or_make(dom, service_of(dom), class_name, path,
                        {{"TarnelStoreName"_name, name},
                         {"TarnelStoreScope"_name, scope},
                         {"TarnelStoreOrdered"_name, ordered}});
}

Id global_store(Dom& dom) {
    return store_for(dom, "", "u", false);
}

std::optional<host::DataStoreAt> at_of(const Dom& dom, Id id) {
    const dod::dom::Instance& store = dom.get(id);
    const std::optional<std::string_view> name = text_of(store, "TarnelStoreName"_name);
    // The name decides whether there is an address at all; a missing scope or order flag merely
    // takes its default.
    if (!name) return std::nullopt;
    return host::DataStoreAt{.name = std::string(*name),
                             .scope = std::string(text_of(store, "TarnelStoreScope"_name).value_or("global")),
                             .ordered = store.get_or("TarnelStoreOrdered"_name, false)};
}

bool is_a_store(const Dom& dom, Id id) {
    const Name class_name = dom.get(id).class_name;
    // Goes by class alone, so an instance may pass here and still have no address in at_of, or the
    // reverse.
    return class_name == "GlobalDataStore"_name || class_name == "OrderedDataStore"_name;
}

}  // namespace datastore

namespace memorystore {

Id service_of(Dom& dom) {
    return tree::service_by_name(dom, "MemoryStoreService"_name);
}

Id holder_for(Dom& dom, std::string_view name, std::string_view kind) {
    // With the kind in front, a queue and a hash map both called "Jobs" get separate instances,
    // "MemoryStoreQueue/Jobs" and "MemoryStoreHashMap/Jobs".
    return find_or_make(dom, service_of(dom), Name(kind), fmt::format("{}/{}", kind, name),
                        {{"TarnelMemoryName"_name, name}, {"TarnelMemoryKind"_name, kind}});
}

std::optional<Holder> name_of(const Dom& dom, Id id) {
    const std::optional<std::string_view> name = text_of(dom.get(id), "TarnelMemoryName"_name);
    const std::optional<std::string_view> kind = text_of(dom.get(id), "TarnelMemoryKind"_name);
    // Neither property has a default, unlike the scope of a data store.
    if (!name || !kind) return std::nullopt;
    return Holder{std::string(*name), std::string(*kind)};
}

}  // namespace memorystore
}  // namespace script

/*
 * Gives scripts data stores and memory stores whose values are kept as JSON texts. The getters
 * answer an instance that stands for a store, and each later call turns that instance back into a
 * place: through KeyedStore for single keys, through memory_place for ranges and queues. Values
 * pass through encode on the way in and are parsed again on the way out. Increments skip this, as
 * the host does them itself.
 */
#include "script/bridge/family.h"
#include "script/json/json.h"
#include "script/services/keyed_store.h"
#include "script/stores/instances.h"

namespace script::bridge {
namespace {

using runtime::Decoded;

// The count for a range when the script gives none.
constexpr std::uint64_t kDefaultRange = 50;

// Template arguments of get_holder, which takes them by reference, so they have to be named
// constants with static storage and not literals.
constexpr std::string_view kSortedMap = "MemoryStoreSortedMap";
constexpr std::string_view kHashMap = "MemoryStoreHashMap";
constexpr std::string_view kQueue = "MemoryStoreQueue";

/// A text that cannot be read back would spoil every later read of its map or queue.
Outcome<std::string> encode(Value value) {
    std::string text = TRY(runtime::to_json(value));
    if (!runtime::from_json(text)) return fail("that value cannot be stored");
    return text;
}

// A key that holds nothing gives a default Decoded instead of a parse error.
Outcome<Decoded> decode(const std::optional<std::string>& text) {
    return text ? runtime::from_json(*text) : Decoded{};
}

// Ordered tells GetOrderedDataStore from GetDataStore, so one body serves both. A missing scope
// means "global".
template <bool Ordered>
Handle get_data_store(const Handle& self, std::string_view name, std::optional<std::string_view> scope) {
    return self.child(datastore::store_for(self.dom(), name, scope.value_or("global"), Ordered));
}

Handle get_global_data_store(const Handle& self) {
    return self.child(datastore::global_store(self.dom()));
}

// The timeout is accepted so that scripts may pass it, but it has no effect here.
template <const std::string_view& Kind>
Handle get_holder(const Handle& self, std::string_view name, std::optional<double> /*timeout*/) {
    return self.child(memorystore::holder_for(self.dom(), name, Kind));
}

Outcome<Decoded> get_key(const Handle& self, std::string_view key) {
    const KeyedStore store = TRY(KeyedStore::of(self));
    return decode(TRY(store.get(key)));
}

Outcome<> set_key(const Handle& self, std::string_view key, Value value, std::optional<double> expiry) {
    const KeyedStore store = TRY(KeyedStore::of(self));
    // A value that cannot be encoded returns before the store is touched, so the old text stays.
    return store.set(key, TRY(encode(value)), expiry);
}

Outcome<Decoded> remove_key(const Handle& self, std::string_view key) {
    const KeyedStore store = TRY(KeyedStore::of(self));
    return decode(TRY(store.remove(key)));
}

Outcome<double> increment_key(const Handle& self, std::string_view key, std::optional<double> delta) {
    // Goes to the host in one call and not through a KeyedStore read and write. A missing delta
    // counts as 1.
    return self.runtime().host().data_increment(TRY(store_place(self)), key, delta.value_or(1));
}

Outcome<Ref> update_key(Context context, const Handle& self, std::string_view key, const Function& transform,
                        std::optional<double> expiry) {
    const KeyedStore store = TRY(KeyedStore::of(self));
    const std::optional<std::string> stored = TRY(store.get(key));
    const Ref updated = transform.call(context, TRY(decode(stored))).first();
    // A nil result cancels the update: nothing is written, and the stored text stays as it was.
    if (updated.is_nil()) return updated;
    std::string text = TRY(with_value(context, updated, encode));
    // The place was settled before the transform ran, and KeyedStore holds nothing of the tree, so
    // the text goes to the same store even if the transform changed or removed the receiver.
    TRY(store.set(key, std::move(text), expiry));
    return updated;
}

/// Holders of every kind reach both the map and the queue of their name.
Outcome<std::string> memory_place(const Handle& self) {
    // Unlike KeyedStore::of, this has no fallback to a data store, because the ranges and queues
    // here are read from the runtime's memory.
    if (auto holder = memorystore::name_of(self.dom(), self.id())) return std::move(holder->name);
    return fail("that is not a MemoryStore");
}

Outcome<Table> get_range(Context context, const Handle& self, Value direction,
                         std::optional<std::uint64_t> count) {
    const std::string map = TRY(memory_place(self));
    // A direction that is missing or not a boolean counts as true, so only an explicit false turns
    // the range round.
    const auto range =
        self.runtime().memory().range(map, direction.boolean().value_or(true), count.value_or(kDefaultRange),
                                      self.runtime().scheduler().now());
    const Table entries(context);
    for (const auto& [key, text] : range) {
        const Decoded value = TRY(runtime::from_json(text));
        // Entries go into a list of small tables and not into one table by key, which would lose
        // the order of the range.
        entries.append(Table(context).set("key", key).set("value", value));
    }
    return entries;
}

Outcome<> add_to_queue(const Handle& self, Value value, std::optional<double> /*expiry*/) {
    const std::string queue = TRY(memory_place(self));
    self.runtime().memory().push(queue, TRY(encode(value)));
    return {};
}

Outcome<std::vector<Decoded>> read_queue(const Handle& self, std::optional<std::uint64_t> count) {
    const std::string queue = TRY(memory_place(self));
    std::vector<Decoded> values;
    // A missing count reads one text. If any text does not parse, the whole call fails and the
    // values decoded before it are dropped.
    for (const std::string& text : self.runtime().memory().read(queue, count.value_or(1))) {
        values.push_back(TRY(runtime::from_json(text)));
    }
    return values;
}

constexpr Method kMethods[] = {
    {"GetDataStore", bind<get_data_store<false>>},
    {"GetOrderedDataStore", bind<get_data_store<true>>},
    {"GetGlobalDataStore", bind<get_global_data_store>},
    {"GetSortedMap", bind<get_holder<kSortedMap>>},
    {"GetHashMap", bind<get_holder<kHashMap>>},
    {"GetQueue", bind<get_holder<kQueue>>},
    {"GetAsync", bind<get_key>},
    {"SetAsync", bind<set_key>},
    {"RemoveAsync", bind<remove_key>},
    {"IncrementAsync", bind<increment_key>},
    {"UpdateAsync", bind<update_key>},
    {"GetRangeAsync", bind<get_range>},
    {"AddAsync", bind<add_to_queue>},
    {"ReadAsync", bind<read_queue>},
};

}  // namespace

Family store_methods() {
    return kMethods;
}

}  // namespace script::bridge

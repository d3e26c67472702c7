/*
 * Serves enum types and their items out of one flat table, which is cut on first use into runs of
 * equal type name. Each run is kept twice, in a list for types() and in a hash map for lookups,
 * and both only view the table's rows. Searches by name or number fetch a run through items_of and
 * scan it from the front.
 */
#include "script/reflection/enums.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "script/reflection/tables.h"

namespace script::enums {
namespace {

struct Index {
    std::vector<Type> types;
    std::unordered_map<std::string_view, std::span<const Item>> by_name;

    Index() {
        for (std::span<const Item> rest = tables::kEnumItems; !rest.empty();) {
            const std::string_view name = rest.front().type;
            // The run ends at the first item of another type: rows of types A, A, B give a run of
            // two and then a run of one. This needs the items of a type to stand together, as a
            // second run of A would be listed again but ignored by emplace.
            const auto end = std::ranges::find_if(rest, [&](const Item& item) { return item.type != name; });
            const std::span<const Item> items(rest.begin(), end);
            types.push_back({name, items});
            by_name.emplace(name, items);
            rest = rest.subspan(items.size());
        }
    }
};

const Index& index() {
    static const Index built;
    return built;
}

}  // namespace

std::span<const Type> types() {
    return index().types;
}

std::span<const Item> items_of(std::string_view type) {
    const auto found = index().by_name.find(type);
    // The empty span lets the searches below treat an unknown type like a missing item.
    return found == index().by_name.end() ? std::span<const Item>() : found->second;
}

const Item* item_named(std::string_view type, std::string_view name) {
    const std::span<const Item> items = items_of(type);
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

const Item* item_numbered(std::string_view type, std::uint32_t value) {
    const std::span<const Item> items = items_of(type);
    const auto found = std::ranges::find(items, value, &Item::value);
    return found == items.end() ? nullptr : &*found;
}

std::optional<std::uint32_t> value_of(std::string_view type, std::string_view name) {
    const Item* item = item_named(type, name);
    if (!item) return std::nullopt;
    return item->value;
}

std::optional<std::string_view> name_of(std::string_view type, std::uint32_t value) {
    const Item* item = item_numbered(type, value);
    if (!item) return std::nullopt;
    return item->name;
}

}  // namespace script::enums

/*
 * Publishes the global Enum table, with one table for each enum type. Items are userdata that are
 * reached by name through a metatable, or in their declared order through GetEnumItems.
 */
#include "script/core/enum_values.h"

#include <fmt/format.h>

#include "script/binding/userdata_type.h"

namespace script::enums {
namespace {

bool is_a(const Item& self, std::string_view type) {
    return self.type == type;
}
bool equals(const Item& self, const Item& other) {
    return self == other;
}
std::string to_text(const Item& self) {
    return fmt::format("Enum.{}.{}", self.type, self.name);
}

constexpr Field kFields[] = {
    {"Name", field<&Item::name>},
    {"Value", field<&Item::value>},
    {"EnumType", field<&Item::type>},
};

constexpr Method kMethods[] = {
    {"IsA", bind<is_a>},
};

constexpr Method kOperators[] = {
    {"__eq", bind<equals>},
    {"__tostring", bind<to_text>},
};

// Hands out the captured table itself, the same one as `__items`, and not a copy.
Value get_enum_items(Captured<1> items) {
    return items;
}

Table table_of(Context context, const Type& type) {
    const Table by_name(context), in_order(context);
    for (const Item& item : type.items) {
        // One value goes into both tables, so looking up a name and walking the list give the same
        // object.
        with_value(context, item, [&](Value value) {
            by_name.set(item.name, value);
            in_order.append(value);
        });
    }
    Table table(context);
    table.set("__enum", type.name).set("__items", in_order);
    table.set("GetEnumItems", closure(context, {"GetEnumItems", bind<get_enum_items>}, in_order));
    // Lua asks `__index` only for keys the table lacks, so the entries set above win over an item
    // of the same name.
    table.set_metatable(Table(context).set("__index", by_name));
    return table;
}

}  // namespace

void install_enums(Context context) {
    // The userdata type is defined before `table_of` makes the first values of it.
    define_type<Item>(context, {kFields, kMethods, kOperators});
    const Table all(context);
    for (const Type& type : types()) all.set(type.name, table_of(context, type));
    context.globals().set("Enum", all);
}

}  // namespace script::enums

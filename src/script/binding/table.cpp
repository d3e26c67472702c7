#include "script/binding/table.h"

namespace script {

Table::Table(Context context, int keys) : context_(context) {
    binding::reserve(thread(), 1);
    lua_createtable(thread(), 0, keys);
    ref_ = Ref::pop(thread());
}

std::size_t Table::length() const {
    return with_value(context_, ref_, [](Value table) {
        return static_cast<std::size_t>(lua_objlen(table.thread(), table.index()));
    });
}

void Table::set_metatable(const Table& metatable) const {
    binding::push_all(thread(), ref_, metatable);
    lua_setmetatable(thread(), -2);
    lua_pop(thread(), 1);
}

}  // namespace script

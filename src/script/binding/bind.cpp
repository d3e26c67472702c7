#include "script/binding/bind.h"

namespace script {

void binding::raise_argument(lua_State* thread, int index, std::string (*cause)(lua_State*, int)) {
    raise(thread, Error::argument(index, cause(thread, index)));
}

void set_functions(const Table& table, std::span<const Method> functions) {
    for (const Method& function : functions) table.set(function.name, function);
}

Table set_global_table(Context context, const char* name, std::span<const Method> functions) {
    Table table(context);
    set_functions(table, functions);
    context.globals().set(name, table);
    return table;
}

}  // namespace script

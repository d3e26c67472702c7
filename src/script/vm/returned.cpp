/*
 * Copies a script value recursively into plain C++ data, trying nil, boolean, number and text
 * before tables.
 */
#include "script/vm/returned.h"

#include "script/binding/table.h"

namespace script::vm {

Returned Returned::of(Value value, int depth) {
    constexpr int kDeepestList = 7;
    if (value.is_nil()) return {};
    if (const auto truth = value.boolean()) return {*truth};
    if (const auto number = value.number()) return {*number};
    if (auto text = value.plain_text()) return {*std::move(text)};
    const std::optional<Table> table = value.get<Table>();
    // The outermost table has depth 0, so one at depth 8 is only described, which also ends the
    // descent into a table that contains itself.
    if (!table || depth > kDeepestList) return {value.describe()};
    List list;
    table->for_each_element([&](Value element) { list.push_back(of(element, depth + 1)); });
    return {std::move(list)};
}

}  // namespace script::vm

/*
 * Finds a property's default through an index built on the first call, which tries the rows of
 * kMainDefaults before those of kBaseDefaults.
 */
#include "script/reflection/defaults.h"

#include "script/reflection/member_index.h"
#include "script/reflection/tables.h"

namespace script::defaults {

const Default* of(std::string_view class_name, std::string_view member) {
    static const tables::MemberIndex<tables::DefaultRow> index{tables::kMainDefaults, tables::kBaseDefaults};
    const auto* row = index.find(class_name, member);
    return row ? &row->value : nullptr;
}

}  // namespace script::defaults

/*
 * Answers questions about the members of classes from fixed tables. The lookups of a single member
 * build an index at their first call and keep it in a local static, while `events_of` goes through
 * its whole table at each call.
 */
#include "script/reflection/bindings.h"

#include <algorithm>

#include "script/reflection/classes.h"
#include "script/reflection/member_index.h"
#include "script/reflection/tables.h"

namespace script::bindings {

const MethodRow* method(std::string_view class_name, std::string_view member) {
    static const tables::MemberIndex<MethodRow> index{tables::kMethods};
    return index.find(class_name, member);
}

security::Level property(std::string_view class_name, std::string_view member) {
    static const tables::MemberIndex<tables::MemberLevelRow> index{tables::kProperties};
    const auto* row = index.find(class_name, member);
    // A member without a row gets `kUnlisted`, so callers can tell it from a listed one.
    return row ? row->level : kUnlisted;
}

bool is_event(std::string_view class_name, std::string_view member) {
    static const tables::MemberIndex<tables::EventRow> index{tables::kEvents};
    return index.find(class_name, member) != nullptr;
}

std::vector<std::string_view> events_of(std::string_view class_name) {
    std::vector<std::string_view> events;
    for (const tables::EventRow& row : tables::kEvents) {
        // A row also holds for the classes derived from its own, so inherited events are included.
        if (classes::is_a(class_name, row.class_name)) events.push_back(row.member);
    }
    std::ranges::sort(events);
    // `unique` drops only equal neighbours, so the sort has to come first.
    events.erase(std::ranges::unique(events).begin(), events.end());
    return events;
}

std::optional<std::string_view> enum_of(std::string_view class_name, std::string_view member) {
    static const tables::MemberIndex<tables::EnumPropertyRow> index{tables::kEnumProperties};
    const auto* row = index.find(class_name, member);
    if (!row) return std::nullopt;
    return row->enum_type;
}

}  // namespace script::bindings

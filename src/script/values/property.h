#pragma once

#include <optional>

#include "dod/types.h"
#include "script/binding/value.h"
#include "script/reflection/defaults.h"

/// What scripts read for a stored property value, and what their assignments store.
namespace script::values {

/// The kind of value that an assignment should store. None takes the kind from the script value.
struct TypeHint {
    dod::types::Kind kind;
    /// Set for a Ref that names an instance, which then takes only instances and nil.
    bool holds_id = false;
};

/// Pushes the script value of a stored one and answers 1. An Enum is its number; a Ref, and every kind that
/// scripts have no type for, is nil.
int variant_to_lua(lua_State* thread, const dod::types::Variant& stored);

/// What a script value stores as; none if it does not convert. The result may be of another kind than the
/// hint: enum items and GUI values keep their own, and a fraction for an integer is a Float64.
std::optional<dod::types::Variant> lua_to_variant(Value value, std::optional<TypeHint> hint);

/// What assigning to a property stores, given its stored value and its default, either of which may be null.
/// With neither, nil is an empty Ref.
std::optional<dod::types::Variant> lua_to_variant_for(Value value, const dod::types::Variant* current,
                                                      const defaults::Default* class_default);

}  // namespace script::values

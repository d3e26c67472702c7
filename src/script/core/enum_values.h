#pragma once

#include "script/binding/context.h"
#include "script/reflection/enums.h"

namespace script::enums {

/// An item as scripts hold it. It can be pushed by value, or by a pointer where null is nil.
using EnumItem = Item;

/// Teaches the state enum items, and sets the global `Enum`.
void install_enums(Context context);

}  // namespace script::enums

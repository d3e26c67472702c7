#pragma once

#include "script/binding/context.h"

namespace script::vm {

/// Wraps each library function whose own integer arithmetic a script's numbers could overflow, so that it
/// meets only numbers that give the same answer, or the same error, without overflowing. Those whose built-in
/// forms would overflow as well are compiled as plain calls (see `compile`). Wraps too those that would read
/// a number beyond an int as another, so that they answer for the number given.
void guard_libraries(Context context);

}  // namespace script::vm

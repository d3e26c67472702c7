#pragma once

#include "script/binding/context.h"

namespace script::values {

/// Teaches a state the 3D value types and sets their global tables.
void install(Context context);

}  // namespace script::values

#pragma once

#include "script/binding/context.h"

namespace script::bridge {

/// Teaches a state instances: their metatable, and the methods of every family.
void define_instance_type(Context context);

}  // namespace script::bridge

#pragma once

#include "script/binding/context.h"

namespace script::bridge {

/// Teaches a state the Tween that `TweenService:Create` answers.
void define_tween_type(Context context);

}  // namespace script::bridge

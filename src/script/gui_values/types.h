#pragma once

#include "script/binding/context.h"

/// The steps of `install`: each defines its types and sets their global tables.
namespace script::gui_values {

void install_vector2(Context context);
void install_udims(Context context);
void install_tween_info(Context context);
void install_rect(Context context);
void install_vazoz_colour(Context context);

}  // namespace script::gui_values

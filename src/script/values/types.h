#pragma once

#include "script/binding/context.h"

/// The steps of `install`: each defines its types and sets their global tables.
namespace script::values {

void install_vector3(Context context);
void install_ray(Context context);
void install_region3(Context context);
void install_vector3int16(Context context);
void install_region3int16(Context context);
void install_color3(Context context);
void install_vazozidoda(Context context);
void install_number_range(Context context);
void install_sequences(Context context);
void install_physical_properties(Context context);
void install_faces(Context context);
void install_axes(Context context);
void install_cframe(Context context);

}  // namespace script::values

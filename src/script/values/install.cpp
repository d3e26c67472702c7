#include "script/values/install.h"

#include "script/values/types.h"

namespace script::values {

void install(Context context) {
    install_vector3(context);
    install_ray(context);
    install_region3(context);
    install_vector3int16(context);
    install_region3int16(context);
    install_color3(context);
    install_vazozidoda(context);
    install_number_range(context);
    install_sequences(context);
    install_physical_properties(context);
    install_faces(context);
    install_axes(context);
    install_cframe(context);
}

}  // namespace script::values

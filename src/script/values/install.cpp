#include "script/values/install.h"

#include "script/values/vector3.h"

namespace script::values {

void install(Context context) {
    install_vector3(context);
}

}  // namespace script::values

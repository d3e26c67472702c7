#pragma once

#include <string_view>

#include "script/binding/context.h"

namespace script::guiservice {

/// Stores GuiService's ErrorMessage and fires ErrorMessageChanged. False, and silent, when it is that
/// already.
bool set_error_message(Context context, std::string_view text);

}  // namespace script::guiservice

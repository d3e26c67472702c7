/*
 * Changes the error message kept on GuiService and tells listeners, but only when the text
 * differs.
 */
#include "script/input/error_message.h"

#include "script/core/runtime.h"
#include "script/core/tree.h"

namespace script::guiservice {

bool set_error_message(Context context, std::string_view text) {
    dod::dom::Dom& dom = context.runtime().dom();
    const dod::Id service = tree::service_by_name(dom, "GuiService"_name);
    if (tree::text_of(dom.get(service), "ErrorMessage"_name).value_or("") == text) return false;
    // Stored before the signal fires, so a listener that reads the property finds the new text.
    dom.set(service, "ErrorMessage"_name, text);
    context.runtime().signals().fire(context, service, "ErrorMessageChanged"_name, text);
    return true;
}

}  // namespace script::guiservice

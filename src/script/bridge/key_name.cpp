/*
 * Tries a value as text, then as an enum item; any other value gives none, which callers must
 * handle.
 */
#include "script/bridge/key_name.h"

#include "base/utf8.h"
#include "script/core/enum_values.h"

namespace script::bridge {

std::optional<std::string> key_name(Value value) {
    if (const auto text = value.text()) return base::utf8::lossy(*text);
    if (const auto* item = value.record<enums::EnumItem>()) return std::string(item->name);
    return std::nullopt;
}

}  // namespace script::bridge

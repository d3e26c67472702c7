#include "script/binding/read.h"

#include <fmt/core.h>

#include "base/utf8.h"
#include "script/binding/error.h"
#include "script/binding/value.h"

namespace script::binding {
namespace {

std::string worded(std::string_view kind, std::string_view target, std::string_view detail = {}) {
    if (detail.empty()) return fmt::format("error converting Lua {} to {}", kind, target);
    return fmt::format("error converting Lua {} to {} ({})", kind, target, detail);
}

std::string utf8_detail(std::string_view invalid) {
    const base::utf8::Error error = base::utf8::find_error(invalid).value();
    if (error.cut_short) return fmt::format("incomplete utf-8 byte sequence from index {}", error.offset);
    return fmt::format("invalid utf-8 sequence of {} bytes from index {}", error.size, error.offset);
}

}  // namespace

std::string conversion_cause(lua_State* thread, int index, std::string_view target, std::string_view detail) {
    return worded(Value(thread, index).kind_name(), target, detail);
}

std::string record_cause(lua_State* thread, int index, Tag tag) {
    const Value value(thread, index);
    if (value.kind() == Kind::Userdata) return std::string(kWrongUserdata);
    return worded(value.kind_name(), names_of(tag).target);
}

std::string number_cause(lua_State* thread, int index, std::string_view target) {
    return conversion_cause(
        thread, index, target,
        lua_isnumber(thread, index) ? "out of range" : "expected number or string coercible to number");
}

std::string text_cause(lua_State* thread, int index) {
    const std::optional<std::string_view> bytes = Value(thread, index).text();
    return conversion_cause(thread, index, "String",
                            bytes ? utf8_detail(*bytes) : "expected string or number");
}

std::optional<std::string_view> Reader<std::string_view>::read(lua_State* thread, int index) {
    std::size_t length = 0;
    const char* bytes = lua_tolstring(thread, index, &length);
    if (bytes == nullptr || !base::utf8::is_valid({bytes, length})) return std::nullopt;
    return std::string_view(bytes, length);
}

}  // namespace script::binding

/*
 * Gives scripts the names of types. The global `typeof` answers by the kind of the value, and
 * hands what is not a plain Lua kind to `of`, which looks up the name by the userdata's tag.
 */
#include "script/core/names.h"

#include <algorithm>

#include "script/binding/bind.h"

namespace script::names {
namespace {

constexpr std::string_view kTweenable[] = {
    "Rotation",          "Transparency",      "BorderSizePixel",        "TextTransparency",
    "GroupTransparency", "ImageTransparency", "BackgroundTransparency", "TextStrokeTransparency",
};

// Any value but nil under `__enum` marks the table, even false. The pop leaves the Lua stack as it
// was.
bool is_enum(Value table) {
    lua_getfield(table.thread(), table.index(), "__enum");
    const bool marked = !lua_isnil(table.thread(), -1);
    lua_pop(table.thread(), 1);
    return marked;
}

std::string_view type_of(Value value) {
    switch (const Kind kind = value.kind()) {
        case Kind::Table: return is_enum(value) ? "Enum" : "table";
        case Kind::Nil:
        case Kind::Boolean:
        case Kind::Number:
        case Kind::String:
        case Kind::Function:
        // Passing the kind on as a number relies on its values being Lua's own type codes.
        case Kind::Thread: return lua_typename(value.thread(), std::to_underlying(kind));
        default: return of(value);
    }
}

}  // namespace

void install_typeof(Context context) {
    context.globals().set("typeof", Method{"typeof", bind<type_of>});
}

std::string_view of(Value userdata) {
    const std::optional<Tag> tag = userdata.tag();
    return tag ? names_of(*tag).script : "userdata";
}

std::optional<std::string_view> tweenable(std::string_view property) {
    const auto* found = std::ranges::find(kTweenable, property);
    // Answers with the entry of the constant table rather than the argument, whose text may be
    // short-lived.
    return found != std::end(kTweenable) ? std::optional(*found) : std::nullopt;
}

}  // namespace script::names

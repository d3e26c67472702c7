/*
 * Reads a Lua stack slot as C++ values and as text for messages. The readers build on one another:
 * integer() filters number(), plain_text() tries text(), integer(), number() and boolean() in
 * turn, and describe() and printed() add a fallback for values without plain text. A typed reader
 * whose type does not fit answers empty instead of raising an error.
 */
#include "script/binding/value.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <lualib.h>

#include "base/number_text.h"
#include "base/utf8.h"
#include "script/binding/push.h"

namespace script {
namespace {

// The open bounds let in fractions that truncate to a 32-bit value, so -2147483648.5 passes. NaN
// fails both comparisons.
bool fits_32_bits(double number) {
    return number > -2147483649.0 && number < 2147483648.0;
}

}  // namespace

std::optional<std::int32_t> Value::integer() const {
    const std::optional<double> value = number();
    // The range test keeps the cast below defined: 2147483648.0 stops there, while 2.5 stops
    // because its truncation is 2.
    if (!value || !fits_32_bits(*value) || *value != std::trunc(*value)) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::string_view> Value::text() const {
    std::size_t length = 0;
    // Unlike lua_tolstring, this call does not turn a number in the slot into a string; it answers
    // null.
    const char* bytes = lua_tolstringatom(thread_, index_, &length, nullptr);
    if (bytes == nullptr) return std::nullopt;
    return std::string_view(bytes, length);
}

std::optional<std::string> Value::plain_text() const {
    if (const auto bytes = text()) return base::utf8::lossy(*bytes);
    if (const auto whole = integer()) return std::to_string(*whole);
    if (const auto value = number()) return base::number_text(*value);
    if (const auto truth = boolean()) return *truth ? "true" : "false";
    return std::nullopt;
}

std::optional<Tag> Value::tag() const {
    const auto tag = static_cast<Tag>(lua_userdatatag(thread_, index_));
    if (tag < Tag::Instance || tag >= Tag::Count) return std::nullopt;
    return tag == Tag::CountedInstance ? Tag::Instance : tag;
}

std::string_view Value::kind_name() const {
    if (const auto value = number()) {
        const bool nearly_whole =
            std::abs(*value - std::trunc(*value)) < std::numeric_limits<double>::epsilon();
        return fits_32_bits(*value) && nearly_whole ? "integer" : "number";
    }
    // Luau's own type name for this kind is plain "userdata", which would hide the difference.
    if (kind() == Kind::LightUserdata) return "lightuserdata";
    return lua_typename(thread_, std::to_underlying(kind()));
}

std::string Value::describe() const {
    const std::optional<Tag> type = tag();
    if (!type) {
        const char* name = lua_typename(thread_, std::to_underlying(kind()));
        const std::optional<std::string> text = plain_text();
        return text ? fmt::format("{}({})", name, *text) : name;
    }
    binding::reserve(thread_, 2);
    if (luaL_callmeta(thread_, index_, "__tostring") == 0) return names_of(*type).target;
    // Copied into a std::string before the pop, after which the stack no longer keeps the Lua
    // string alive.
    const std::string text = Value(thread_, lua_gettop(thread_)).plain_text().value_or("");
    lua_pop(thread_, 1);
    return fmt::format("{}({})", names_of(*type).target, text);
}

std::string Value::printed() const {
    std::optional<std::string> text = plain_text();
    return text ? *std::move(text) : describe();
}

int Args::push_to(lua_State* thread) const {
    binding::reserve(thread, count_);
    // Values are read by absolute index, so pushing onto the same thread does not shift those
    // still to come.
    for (const Value value : each()) value.push_to(thread);
    return static_cast<int>(count_);
}

}  // namespace script

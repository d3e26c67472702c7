/*
 * Defines TweenInfo for scripts as a record that the constructor fills and the fields read back.
 * Missing arguments get defaults, and a key that reaches the __index operator ends in an error
 * that names it.
 */
#include <optional>

#include <lualib.h>

#include "script/binding/userdata_type.h"
#include "script/gui_values/gui_values.h"
#include "script/gui_values/types.h"

namespace script::gui_values {
namespace {

TweenInfo make(std::optional<float> time, Value style, Value direction,
               std::optional<std::int32_t> repeat_count, bool reverses, std::optional<float> delay_time) {
    // Without arguments this is one second, with style and direction 0, no repeats and no delay. A
    // style or direction that yields no enum number also becomes 0 instead of failing.
    return {.time = time.value_or(1),
            .easing_style = enum_number(style).value_or(0),
            .easing_direction = enum_number(direction).value_or(0),
            .repeat_count = repeat_count.value_or(0),
            .delay_time = delay_time.value_or(0),
            .reverses = reverses};
}

Outcome<> refuse_key(const TweenInfo&, Value key) {
    std::size_t length = 0;
    // Makes text of a key of any kind, not just a string. Passing the length on keeps zero bytes
    // inside the key from cutting the message short.
    const char* text = luaL_tolstring(key.thread(), key.index(), &length);
    return fail("attempt to get an unknown field '" + std::string(text, length) + "'");
}

constexpr Field kFields[] = {
    {"Time", field<&TweenInfo::time>},
    {"RepeatCount", field<&TweenInfo::repeat_count>},
    {"Reverses", field<&TweenInfo::reverses>},
    {"DelayTime", field<&TweenInfo::delay_time>},
};

constexpr Method kOperators[] = {{"__index", bind<refuse_key>}};
constexpr Method kConstructors[] = {{"new", bind<make>}};

}  // namespace

void install_tween_info(Context context) {
    define_type<TweenInfo>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "TweenInfo", kConstructors);
}

}  // namespace script::gui_values

#include "script/vm/wide_positions.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include <lualib.h>

#include "base/saturate.h"

namespace script::vm::wide {
namespace {

constexpr double kMostInt = std::numeric_limits<int>::max();

/// Up to here every integer is a number, so that a walk can step from one key to the next.
constexpr double kMostExact = 0x1p53;

/// Whether the library would read the argument as another number than it is. The least int counts too, since
/// the library's walks take one from a position. What is not a number, the library judges itself.
bool beyond_int(lua_State* thread, int index) {
    if (!lua_isnumber(thread, index)) return false;
    const double number = lua_tonumber(thread, index);
    return number <= -kMostInt - 1 || number >= kMostInt + 1;
}

/// The position that the library reads from an argument: truncated, with NaN as 0, and `fallback` for nil.
double position(lua_State* thread, int index, double fallback) {
    if (lua_isnoneornil(thread, index)) return fallback;
    const double number = luaL_checknumber(thread, index);
    return std::isnan(number) ? 0 : std::trunc(number);
}

/// The key after `key` in a walk bounded by the argument at `bound`. Past 2^53 no number holds it.
double next_key(lua_State* thread, double key, int bound) {
    if (key < -kMostExact || key >= kMostExact) luaL_argerror(thread, bound, "index out of range");
    return key + 1;
}

/// Pushes `table[key]` and gives its type.
int raw_get(lua_State* thread, int table, double key) {
    lua_pushnumber(thread, key);
    return lua_rawget(thread, table);
}

}  // namespace

int insert(lua_State* thread) {
    if (lua_gettop(thread) != 3 || !beyond_int(thread, 2)) return -1;
    luaL_checktype(thread, 1, LUA_TTABLE);
    // No table holds so many elements that some would move up to make room.
    lua_pushnumber(thread, position(thread, 2, 0));
    lua_pushvalue(thread, 3);
    lua_rawset(thread, 1);
    return 0;
}

int unpack(lua_State* thread) {
    if (!beyond_int(thread, 2) && !beyond_int(thread, 3)) return -1;
    luaL_checktype(thread, 1, LUA_TTABLE);
    const double first = position(thread, 2, 1);
    const double last = position(thread, 3, lua_objlen(thread, 1));
    if (first > last) return 0;
    // An infinity at both ends is one key, though the difference of the ends is not a number.
    const double count = first == last ? 1 : last - first + 1;
    if (count > kMostInt || !lua_checkstack(thread, base::saturate<int>(count))) {
        luaL_error(thread, "too many results to unpack");
    }
    for (double key = first;; key = next_key(thread, key, 3)) {
        raw_get(thread, 1, key);
        if (key == last) break;
    }
    return base::saturate<int>(count);
}

int concat(lua_State* thread) {
    if (!beyond_int(thread, 3) && !beyond_int(thread, 4)) return -1;
    std::size_t separator_size = 0;
    const char* separator = luaL_optlstring(thread, 2, "", &separator_size);
    luaL_checktype(thread, 1, LUA_TTABLE);
    const double first = position(thread, 3, 1);
    const double last = position(thread, 4, lua_objlen(thread, 1));
    luaL_Strbuf text;
    luaL_buffinit(thread, &text);
    for (double key = first; key <= last; key = next_key(thread, key, 4)) {
        const int type = raw_get(thread, 1, key);
        if (type != LUA_TSTRING && type != LUA_TNUMBER) {
            luaL_error(thread, "invalid value (%s) at index %.0f in table for 'concat'",
                       luaL_typename(thread, -1), key);
        }
        luaL_addvalue(&text);
        if (key == last) break;
        luaL_addlstring(&text, separator, separator_size);
    }
    luaL_pushresult(&text);
    return 1;
}

int find(lua_State* thread) {
    if (!beyond_int(thread, 3)) return -1;
    luaL_checktype(thread, 1, LUA_TTABLE);
    luaL_checkany(thread, 2);
    const double first = position(thread, 3, 1);
    if (first < 1) luaL_argerror(thread, 3, "index out of range");
    for (double key = first;; key = next_key(thread, key, 3)) {
        // The nil that ends the walk is the answer.
        if (raw_get(thread, 1, key) == LUA_TNIL) return 1;
        const bool found = lua_equal(thread, 2, -1) != 0;
        lua_pop(thread, 1);
        if (found) {
            lua_pushnumber(thread, key);
            return 1;
        }
    }
}

int move(lua_State* thread) {
    if (!lua_isnumber(thread, 2) || !lua_isnumber(thread, 3) || !lua_isnumber(thread, 4)) return -1;
    const double from = position(thread, 2, 0);
    const double to_last = position(thread, 3, 0);
    const double to = position(thread, 4, 0);
    // The library refuses a destination whose end passes the last int, which a number holds as well.
    const bool past_last_int = to_last >= from && to + (to_last - from) > kMostInt;
    if (!beyond_int(thread, 2) && !beyond_int(thread, 3) && !beyond_int(thread, 4) && !past_last_int)
        return -1;

    luaL_checktype(thread, 1, LUA_TTABLE);
    const int target = lua_isnoneornil(thread, 5) ? 1 : 5;
    luaL_checktype(thread, target, LUA_TTABLE);
    if (to_last >= from) {
        const double count = to_last - from + 1;
        if (from < -kMostExact || to_last > kMostExact) luaL_argerror(thread, 3, "index out of range");
        if (to < -kMostExact || to > kMostExact - (count - 1)) luaL_argerror(thread, 4, "index out of range");
        // Within one table, a range that moves up is copied from its end, so that it reads nothing it wrote.
        const bool from_start = to > to_last || to <= from || !lua_rawequal(thread, 1, target);
        for (double step = 0; step < count; ++step) {
            const double offset = from_start ? step : count - 1 - step;
            lua_pushnumber(thread, to + offset);
            raw_get(thread, 1, from + offset);
            lua_rawset(thread, target);
        }
    }
    lua_pushvalue(thread, target);
    return 1;
}

}  // namespace script::vm::wide

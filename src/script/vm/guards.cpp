#include "script/vm/guards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <lualib.h>

#include "base/saturate.h"
#include "script/binding/bind.h"
#include "script/vm/wide_positions.h"

namespace script::vm {
namespace {

constexpr double kMostInt = std::numeric_limits<int>::max();

/// How a guard brings an argument to where the library's arithmetic cannot overflow.
enum class Reduce {
    /// Into [low, high]. The bounds lie past the last number whose answer differs.
    Clamp,
    /// Modulo 32: a rotation by a multiple of the word's width changes nothing.
    Turns,
};

/// Where a guard keeps the argument at `position`.
struct Bound {
    int position;
    double low = 0;
    double high = 0;
    Reduce reduce = Reduce::Clamp;
};

/// A count beyond the word's 32 bits shifts every bit out, whatever its size.
constexpr Bound kShift{2, -32, 32};
constexpr Bound kRotation{2, 0, 0, Reduce::Turns};
/// A field or width outside the word is refused alike one bit past its end and far beyond it.
constexpr Bound kField{2, -1, 33};
constexpr Bound kWidth{3, -1, 33};
/// An offset below zero is out of bounds however far below it lies.
constexpr Bound kOffset{2, -1, kMostInt};
/// A buffer holds at most 2^33 bits.
constexpr Bound kBitOffset{2, -1, 0x1p40};

/// The original function, which the guard calls on the same stack, so that its errors name it as before.
int call_original(lua_State* thread) {
    return lua_tocfunction(thread, lua_upvalueindex(1))(thread);
}

/// An absent argument, or one that is not a number, is left to the library's own check.
void bring_within(lua_State* thread, Bound bound) {
    if (lua_gettop(thread) < bound.position || !lua_isnumber(thread, bound.position)) return;
    const double number = lua_tonumber(thread, bound.position);
    // NaN stays: the library reads it as 0, as the built-in forms do.
    const double within = bound.reduce == Reduce::Turns ? std::fmod(std::trunc(number), 32.0)
                                                        : std::clamp(number, bound.low, bound.high);
    lua_pushnumber(thread, within);
    lua_replace(thread, bound.position);
}

template <Bound... bounds>
int bounded(lua_State* thread) {
    (bring_within(thread, bounds), ...);
    return call_original(thread);
}

constexpr Bound at(Bound bound, int position) {
    bound.position = position;
    return bound;
}

/// Positions beyond an int go to `wide`, which answers for them; the rest to the library.
template <int (*wide)(lua_State*)>
int unless_wide(lua_State* thread) {
    const int results = wide(thread);
    return results >= 0 ? results : call_original(thread);
}

/// The integer that the library reads from a number, truncated with NaN as 0, before it saturates.
double whole(double number) {
    return std::isnan(number) ? 0 : std::trunc(number);
}

/// A count of elements near the int's end would take the array's size past it while it grows. No table
/// holds anywhere near so many.
constexpr double kMostMoved = 0x1p31 - 0x1p28;

int move_elements(lua_State* thread) {
    if (lua_isnumber(thread, 2) && lua_isnumber(thread, 3) &&
        whole(lua_tonumber(thread, 3)) - whole(lua_tonumber(thread, 2)) + 1 > kMostMoved) {
        luaL_argerror(thread, 3, "too many elements to move");
    }
    return unless_wide<wide::move>(thread);
}

/// Whether a number lies past the 64-bit integers in which the library reads times and date fields.
bool beyond_64_bits(double number) {
    return number < -0x1p63 || number >= 0x1p63;
}

/// Wide enough for the calendar's sums and products of any fields of 64 bits.
using Wide = __int128;

/// A field of the date table; `fallback` stands for a missing one, and below zero means that it is required.
/// A field of more than 64 bits is refused rather than read as another.
Wide date_field(lua_State* thread, const char* key, int fallback) {
    lua_rawgetfield(thread, 1, key);
    const bool present = lua_isnumber(thread, -1) != 0;
    const double value = present ? whole(lua_tonumber(thread, -1)) : fallback;
    lua_pop(thread, 1);
    if (!present && fallback < 0) luaL_error(thread, "field '%s' missing in date table", key);
    if (beyond_64_bits(value)) luaL_error(thread, "field '%s' is out of range", key);
    return base::saturate<std::int64_t>(value);
}

/// The library's own calendar, from the Julian day, in arithmetic wide enough for any field of 64 bits.
/// Dates before 1970 have no time.
int time_of_date(lua_State* thread) {
    if (lua_isnoneornil(thread, 1)) return call_original(thread);
    luaL_checktype(thread, 1, LUA_TTABLE);
    const Wide second = date_field(thread, "sec", 0);
    const Wide minute = date_field(thread, "min", 0);
    const Wide hour = date_field(thread, "hour", 12);
    const Wide day = date_field(thread, "day", -1);
    const Wide month_index = date_field(thread, "month", -1) - 1;
    const Wide year = date_field(thread, "year", -1);

    // The year starts in March, so that the leap day comes last; months past December count as years.
    const Wide before_march = (month_index % 12 < 2 ? 1 : 0) - month_index / 12;
    const Wide years = year + 4800 - before_march;
    const Wide months = month_index + 1 + 12 * before_march - 3;
    const Wide julian_day =
        day + (153 * months + 2) / 5 + 365 * years + years / 4 - years / 100 + years / 400 - 32045;
    constexpr Wide kEpochDay = 2440588;
    const Wide seconds = (julian_day - kEpochDay) * 86400 + hour * 3600 + minute * 60 + second;
    if (julian_day < kEpochDay || seconds < 0) {
        lua_pushnil(thread);
    } else {
        lua_pushnumber(thread, static_cast<double>(seconds));
    }
    return 1;
}

/// The difference of two times in whole seconds. The library reads each in 64 bits; past them the difference
/// is that of the numbers themselves.
int time_difference(lua_State* thread) {
    const double later = luaL_checknumber(thread, 1);
    const double earlier = luaL_optnumber(thread, 2, 0);
    if (!beyond_64_bits(later) && !beyond_64_bits(earlier)) return call_original(thread);
    lua_pushnumber(thread, whole(later) - whole(earlier));
    return 1;
}

/// Noise repeats every 256 along each axis. The library reads a coordinate as a float, and a float beyond
/// 2^31 is a multiple of 256, which it would read as the int at the end; so is every finite number too large
/// for a float, which it would read as infinite. There the coordinate stands where 0 does.
int noise_cells(lua_State* thread) {
    for (int position = 1; position <= std::min(lua_gettop(thread), 3); ++position) {
        if (!lua_isnumber(thread, position)) continue;
        const double coordinate = lua_tonumber(thread, position);
        // A float rounds up to 2^31 from a little below it.
        if (std::isfinite(coordinate) &&
            (std::fabs(coordinate) >= 0x1p31 || std::fabs(static_cast<float>(coordinate)) >= 0x1p31f)) {
            lua_pushnumber(thread, 0);
            lua_replace(thread, position);
        }
    }
    return call_original(thread);
}

/// The function `name` of the global table `library`, or the global function `name` where there is no
/// library, and the function that guards it.
struct Guard {
    const char* library;
    const char* name;
    lua_CFunction guard;
};

constexpr Guard kGuards[] = {
    {"bit32", "lshift", bounded<kShift>},
    {"bit32", "rshift", bounded<kShift>},
    {"bit32", "arshift", bounded<kShift>},
    {"bit32", "lrotate", bounded<kRotation>},
    {"bit32", "rrotate", bounded<kRotation>},
    {"bit32", "extract", bounded<kField, kWidth>},
    {"bit32", "replace", bounded<at(kField, 3), at(kWidth, 4)>},
    {"buffer", "copy", bounded<kOffset, at(kOffset, 4), at(kOffset, 5)>},
    {"buffer", "fill", bounded<kOffset, at(kOffset, 4)>},
    {"buffer", "readbits", bounded<kBitOffset>},
    {"buffer", "writebits", bounded<kBitOffset>},
    {"table", "insert", unless_wide<wide::insert>},
    {"table", "unpack", unless_wide<wide::unpack>},
    // The table library's own unpack, under an older name.
    {nullptr, "unpack", unless_wide<wide::unpack>},
    {"table", "concat", unless_wide<wide::concat>},
    {"table", "find", unless_wide<wide::find>},
    {"table", "move", move_elements},
    {"os", "time", time_of_date},
    {"os", "difftime", time_difference},
    {"math", "noise", noise_cells},
};

}  // namespace

void guard_libraries(Context context) {
    const Table globals = context.globals();
    for (const Guard& guard : kGuards) {
        const Table library = guard.library ? globals.get<Table>(guard.library).value() : globals;
        library.set(guard.name, closure(context, {guard.name, guard.guard}, library.index(guard.name)));
    }
}

}  // namespace script::vm

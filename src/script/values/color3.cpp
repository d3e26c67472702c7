/*
 * Converts colours between red, green, blue and hue, saturation, value, and offers them to scripts
 * as the Color3 type. Channels are fractions, with 1 for a full channel, and values outside 0 to 1
 * pass through. Adapters fill in missing channels and reshape results for the binding tables,
 * which install_color3 registers.
 */
#include "script/values/color3.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "base/saturate.h"
#include "script/binding/userdata_type.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

using Channel = std::optional<float>;

float hue_in_sixths(Color3 colour, float brightest, float spread) {
    const auto [r, g, b] = colour;
    // The spread is a divisor and must be above zero, which to_hsv sees to. Red wins a tie: yellow
    // (1, 1, 0) gives 1 sixth.
    if (brightest == r) {
        const float sixths = std::fmod((g - b) / spread, 6.0f);
        // Hues between magenta and red come out negative and wrap: (1, 0, 0.5) gives -0.5, hence
        // 5.5.
        return sixths < 0 ? sixths + 6 : sixths;
    }
    return brightest == g ? (b - r) / spread + 2 : (r - g) / spread + 4;
}

Color3 make(Channel r, Channel g, Channel b) {
    return {r.value_or(0), g.value_or(0), b.value_or(0)};
}

Color3 from_rgb(Channel r, Channel g, Channel b) {
    return {r.value_or(0) / 255, g.value_or(0) / 255, b.value_or(0) / 255};
}

std::tuple<float, float, float> each_of_hsv(Color3 colour) {
    const auto [hue, saturation, value] = to_hsv(colour);
    return {hue, saturation, value};
}

Color3 blend(Color3 from, Color3 to, float alpha) {
    // Alpha is not clamped here, unlike for frames, so an alpha of 2 overshoots the target.
    return {lerp(from.r, to.r, alpha), lerp(from.g, to.g, alpha), lerp(from.b, to.b, alpha)};
}

std::string text(Color3 colour) {
    return joined(colour.r, colour.g, colour.b);
}

constexpr Field kFields[] = {
    {"R", field<&Color3::r>, "r"},
    {"G", field<&Color3::g>, "g"},
    {"B", field<&Color3::b>, "b"},
};

constexpr Method kMethods[] = {{"Lerp", bind<blend>}, {"lerp", bind<blend>}};
constexpr Method kOperators[] = {{"__tostring", bind<text>}};

constexpr Method kConstructors[] = {
    {"new", bind<make>},
    {"fromRGB", bind<from_rgb>},
    {"fromHSV", bind<from_hsv>},
    {"toHSV", bind<each_of_hsv>},
};

}  // namespace

Color3 from_hsv(float hue, float saturation, float value) {
    // Truncation keeps the sign, so a hue of -0.25 leaves -0.25, which the next line lifts to
    // 0.75, or 4.5 sixths.
    const float fraction = hue - std::trunc(hue);
    const float sixths = (fraction < 0 ? fraction + 1 : fraction) * 6;
    const float sector = std::floor(sixths);
    const float along = sixths - sector;
    const float lowest = value * (1 - saturation);
    // One channel falls or rises within a sector. Hue 0.25 with full saturation and value lies
    // half way along sector 1, so red has fallen to 0.5: (0.5, 1, 0).
    const float falling = value * (1 - saturation * along);
    const float rising = value * (1 - saturation * (1 - along));
    // A tiny negative fraction plus 1 can round to exactly 1 and give sector 6; the remainder
    // brings it back to red.
    switch (base::saturate<unsigned>(sector) % 6) {
        case 0: return {value, rising, lowest};
        case 1: return {falling, value, lowest};
        case 2: return {lowest, value, rising};
        case 3: return {lowest, falling, value};
        case 4: return {rising, lowest, value};
        default: return {value, lowest, falling};
    }
}

Hsv to_hsv(Color3 colour) {
    const float brightest = std::fmax(std::fmax(colour.r, colour.g), colour.b);
    const float spread = brightest - std::fmin(std::fmin(colour.r, colour.g), colour.b);
    // Written as a negation so that a NaN spread ends here too, before any division.
    if (!(spread > 0)) return {0, 0, brightest};
    // With negative channels the brightest can be 0 or less while the spread is positive, so the
    // saturation needs its own guard.
    return {hue_in_sixths(colour, brightest, spread) / 6, brightest > 0 ? spread / brightest : 0, brightest};
}

void install_color3(Context context) {
    define_type<Color3>(context, {kFields, kMethods, kOperators});
    set_global_table(context, "Color3", kConstructors);
}

}  // namespace script::values

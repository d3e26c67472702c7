#pragma once

#include <cstdint>
#include <optional>

#include "dod/types.h"
#include "script/binding/context.h"
#include "script/binding/value.h"
#include "script/values/vazozidoda.h"

/// The 2D and GUI value types. Scripts hold the stored Vector2, UDim, UDim2 and Rect as they are.
namespace script::gui_values {

using dod::types::Rect;
using dod::types::UDim;
using dod::types::UDim2;
using dod::types::Vector2;

/// The VazozIdoda that scripts see, and that stored palette colours read as.
struct VazozColour : values::PaletteColour {
    static constexpr Tag kTag = Tag::VazozColour;
};

/// How a tween runs. No field is checked, and playback uses only the first three.
struct TweenInfo {
    static constexpr Tag kTag = Tag::TweenInfo;

    float time = 1;  ///< In seconds, like the delay.
    std::uint32_t easing_style = 0;
    std::uint32_t easing_direction = 0;
    std::int32_t repeat_count = 0;
    float delay_time = 0;
    bool reverses = false;
};

/// Teaches the state these types and sets their globals, replacing the VazozIdoda of `values::install`.
void install(Context context);

/// The stored value of a GUI value; none for a TweenInfo and for anything else.
std::optional<dod::types::Variant> to_variant(Value value);

/// A number, or a string that is a decimal number and nothing more. Booleans do not count.
std::optional<double> number_of(Value value);

/// The number of an item of any enum, or a number made unsigned: -1 wraps around, and -1.5 is 0.
std::optional<std::uint32_t> enum_number(Value value);

}  // namespace script::gui_values

#pragma once

#include <cstdint>
#include <string_view>

#include "dod/payloads.h"
#include "dod/vazozidoda.h"
#include "script/binding/tags.h"

namespace script::values {

/// A palette number, which both script types of that kind hold. One that the palette lacks is kept, and has
/// the name and colour of the default.
struct PaletteColour {
    std::uint32_t number = dod::vazozidoda::kDefault;

    /// The entry at a position counted from 0; the default beyond the last.
    static PaletteColour at(std::uint64_t position);

    std::string_view name() const { return dod::vazozidoda::name(number); }
    dod::types::Color3 colour() const;
    float r() const { return colour().r; }
    float g() const { return colour().g; }
    float b() const { return colour().b; }

    /// The number as scripts read it.
    std::int32_t signed_number() const { return static_cast<std::int32_t>(number); }

    bool operator==(const PaletteColour&) const = default;
};

/// The palette colour of the 3D types. Its global gives way to that of `gui_values::VazozColour`.
struct VazozIdoda : PaletteColour {
    static constexpr Tag kTag = Tag::VazozIdoda;
};

}  // namespace script::values

/*
 * Lets scripts make a VazozColour from a number, a palette name or a palette position, then read
 * its name, number and colour parts, compare it and print it.
 */
#include <algorithm>

#include "base/saturate.h"
#include "script/binding/userdata_type.h"
#include "script/gui_values/gui_values.h"
#include "script/gui_values/types.h"
#include "script/values/common.h"

namespace script::gui_values {
namespace {

// A number is tried first and is saturated to 32 unsigned bits, so -5 becomes 0; it is not checked
// against the palette here. Otherwise the text must equal an entry's name exactly, and a name
// without a match gives the default colour instead of an error.
VazozColour make(Value value) {
    if (const auto number = value.number()) return {{base::saturate<std::uint32_t>(*number)}};
    const auto entries = dod::vazozidoda::palette();
    const auto named = std::ranges::find(entries, value.text().value_or(""), &dod::vazozidoda::Entry::name);
    return named == entries.end() ? VazozColour() : VazozColour{{named->number}};
}

VazozColour from_palette(std::uint64_t position) {
    return {VazozColour::at(position)};
}

std::string_view text(VazozColour colour) {
    return colour.name();
}

constexpr Field kFields[] = {
    {"Name", field<&VazozColour::name>},    {"Number", field<&VazozColour::signed_number>},
    {"Color", field<&VazozColour::colour>}, {"r", field<&VazozColour::r>},
    {"g", field<&VazozColour::g>},          {"b", field<&VazozColour::b>},
};

constexpr Method kOperators[] = {{"__eq", bind<values::equal<VazozColour>>}, {"__tostring", bind<text>}};
constexpr Method kConstructors[] = {{"new", bind<make>}, {"palette", bind<from_palette>}};

}  // namespace

void install_vazoz_colour(Context context) {
    define_type<VazozColour>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "VazozIdoda", kConstructors);
}

}  // namespace script::gui_values

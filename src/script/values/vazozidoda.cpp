#include "script/values/vazozidoda.h"

#include "base/saturate.h"
#include "script/binding/userdata_type.h"
#include "script/values/color3.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

namespace palette = dod::vazozidoda;

std::uint32_t nearest(Color3 colour) {
    const auto byte = [](float channel) { return base::saturate<std::uint8_t>(channel * 255); };
    return palette::nearest(byte(colour.r), byte(colour.g), byte(colour.b));
}

std::uint32_t number_for(Value value) {
    if (const auto whole = value.integer()) return static_cast<std::uint32_t>(*whole);
    if (const auto number = value.number()) return base::saturate<std::uint32_t>(*number);
    if (const auto name = value.text()) return palette::by_name(*name).value_or(palette::kDefault);
    if (const auto* colour = value.record<Color3>()) return nearest(*colour);
    return palette::kDefault;
}

VazozIdoda make(Args args) {
    if (args.size() < 2) return {{number_for(args[0])}};
    return {{nearest({float_or(args[0], 0), float_or(args[1], 0), float_or(args[2], 0)})}};
}

VazozIdoda from_palette(std::uint32_t position) {
    return {PaletteColour::at(position)};
}

template <std::uint32_t Number>
VazozIdoda shortcut() {
    return {{Number}};
}

std::string_view text(VazozIdoda colour) {
    return colour.name();
}

constexpr Field kFields[] = {
    {"Name", field<&VazozIdoda::name>, "name"},
    {"Number", field<&VazozIdoda::signed_number>, "number"},
    {"Color", field<&VazozIdoda::colour>},
    {"r", field<&VazozIdoda::r>},
    {"g", field<&VazozIdoda::g>},
    {"b", field<&VazozIdoda::b>},
};

constexpr Method kOperators[] = {{"__eq", bind<equal<VazozIdoda>>}, {"__tostring", bind<text>}};

constexpr Method kConstructors[] = {
    {"new", bind<make>},           {"New", bind<make>},           {"palette", bind<from_palette>},
    {"White", bind<shortcut<1>>},  {"Gray", bind<shortcut<194>>}, {"DarkGray", bind<shortcut<199>>},
    {"Black", bind<shortcut<26>>}, {"Red", bind<shortcut<21>>},   {"Yellow", bind<shortcut<24>>},
    {"Green", bind<shortcut<28>>}, {"Blue", bind<shortcut<23>>},
};

}  // namespace

PaletteColour PaletteColour::at(std::uint64_t position) {
    const auto entries = palette::palette();
    return {position < entries.size() ? entries[position].number : palette::kDefault};
}

Color3 PaletteColour::colour() const {
    const auto [r, g, b] = palette::rgb(number);
    return Color3::from_bytes(r, g, b);
}

void install_vazozidoda(Context context) {
    define_type<VazozIdoda>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "VazozIdoda", kConstructors);
}

}  // namespace script::values

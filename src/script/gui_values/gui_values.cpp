/*
 * Installs the GUI value types in a state and converts script values into stored variants, numbers
 * and enum numbers. The conversions answer none for a value that does not fit and raise no error
 * themselves.
 */
#include "script/gui_values/gui_values.h"

#include "base/saturate.h"
#include "script/core/enum_values.h"
#include "script/gui_values/types.h"
#include "script/values/common.h"

namespace script::gui_values {

void install(Context context) {
    install_vector2(context);
    install_udims(context);
    install_tween_info(context);
    install_rect(context);
    install_vazoz_colour(context);
}

std::optional<dod::types::Variant> to_variant(Value value) {
    // A value without a tag becomes Tag::Count, which falls to the default.
    switch (value.tag().value_or(Tag::Count)) {
        case Tag::Vector2: return *value.record<Vector2>();
        case Tag::UDim: return *value.record<UDim>();
        case Tag::UDim2: return *value.record<UDim2>();
        case Tag::Rect: return *value.record<Rect>();
        case Tag::VazozColour: return dod::types::VazozIdoda{value.record<VazozColour>()->number};
        default: return std::nullopt;
    }
}

std::optional<double> number_of(Value value) {
    return value.kind() == Kind::Boolean ? std::nullopt : values::number_of(value);
}

std::optional<std::uint32_t> enum_number(Value value) {
    // Integers have to come first: a whole -1 wraps to 4294967295 here, while the saturating line
    // below would make it 0.
    if (const auto whole = value.integer()) return static_cast<std::uint32_t>(*whole);
    if (const auto number = value.number()) return base::saturate<std::uint32_t>(*number);
    if (const auto* item = value.record<enums::EnumItem>()) return item->value;
    return std::nullopt;
}

}  // namespace script::gui_values

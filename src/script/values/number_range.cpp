#include <optional>

#include "base/number_text.h"
#include "script/binding/userdata_type.h"
#include "script/values/types.h"

namespace script::values {
namespace {

/// Two bounds, in no enforced order.
struct NumberRange {
    static constexpr Tag kTag = Tag::NumberRange;
    float min, max;
};

NumberRange make(float min, std::optional<float> max) {
    return {min, max.value_or(min)};
}

std::string text(NumberRange range) {
    return base::number_text(range.min) + ' ' + base::number_text(range.max);
}

constexpr Field kFields[] = {{"Min", field<&NumberRange::min>}, {"Max", field<&NumberRange::max>}};
constexpr Method kOperators[] = {{"__tostring", bind<text>}};
constexpr Method kConstructors[] = {{"new", bind<make>}};

}  // namespace

void install_number_range(Context context) {
    define_type<NumberRange>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "NumberRange", kConstructors);
}

}  // namespace script::values

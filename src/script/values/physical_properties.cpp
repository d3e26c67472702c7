#include "script/binding/userdata_type.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

/// How matter behaves. No range is enforced.
struct PhysicalProperties {
    static constexpr Tag kTag = Tag::PhysicalProperties;
    float density, friction, elasticity, friction_weight, elasticity_weight;
};

PhysicalProperties make(Args args) {
    const auto at = [&](std::size_t position, float fallback) {
        return static_cast<float>(number_of(args[position]).value_or(fallback));
    };
    return {at(0, 0.7f), at(1, 0.3f), at(2, 0.5f), at(3, 1), at(4, 1)};
}

constexpr Field kFields[] = {
    {"Density", field<&PhysicalProperties::density>},
    {"Friction", field<&PhysicalProperties::friction>},
    {"Elasticity", field<&PhysicalProperties::elasticity>},
    {"FrictionWeight", field<&PhysicalProperties::friction_weight>},
    {"ElasticityWeight", field<&PhysicalProperties::elasticity_weight>},
};

constexpr Method kConstructors[] = {{"new", bind<make>}};

}  // namespace

void install_physical_properties(Context context) {
    define_type<PhysicalProperties>(context, {.fields = kFields});
    set_global_table(context, "PhysicalProperties", kConstructors);
}

}  // namespace script::values

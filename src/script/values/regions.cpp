#include <cmath>
#include <optional>

#include "script/binding/userdata_type.h"
#include "script/values/cframe.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

using dod::types::Vector3int16;

/// A box by two corners, which are never sorted.
template <class Corner, Tag RegionTag>
struct Region {
    static constexpr Tag kTag = RegionTag;

    Corner min, max;

    static Region make(std::optional<Corner> min, std::optional<Corner> max) {
        return {min.value_or(Corner{}), max.value_or(Corner{})};
    }

    bool operator==(const Region&) const = default;
};

using Region3 = Region<Vector3, Tag::Region3>;
using Region3int16 = Region<Vector3int16, Tag::Region3int16>;

CFrame centre(const Region3& region) {
    return {(region.min + region.max) * 0.5f};
}

Vector3 size(const Region3& region) {
    return region.max - region.min;
}

Region3 expand_to_grid(const Region3& region, std::optional<float> resolution) {
    const float asked = std::abs(resolution.value_or(4));
    const float step = asked < 1e-6f ? 1 : asked;
    const auto snap = [&](Vector3 corner, float (*round)(float)) {
        return Vector3{round(corner.x / step), round(corner.y / step), round(corner.z / step)} * step;
    };
    return {snap(region.min, floorf), snap(region.max, ceilf)};
}

// A field that holds a plain function, so its errors name no method.
Method expand_to_grid_function(const Region3&) {
    return {"ExpandToGrid", bind<expand_to_grid>};
}

std::string centre_and_size(const Region3& region) {
    return pair_text(centre(region).position, size(region));
}

std::string corners(const Region3int16& region) {
    return pair_text(region.min, region.max);
}

}  // namespace

void install_region3(Context context) {
    static constexpr Field kFields[] = {
        {"CFrame", field<centre>},
        {"Size", field<size>},
        {"ExpandToGrid", field<expand_to_grid_function>},
    };
    static constexpr Method kOperators[] = {{"__tostring", bind<centre_and_size>},
                                            {"__eq", bind<equal<Region3>>}};
    static constexpr Method kConstructors[] = {{"new", bind<Region3::make>}};
    define_type<Region3>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "Region3", kConstructors);
}

void install_region3int16(Context context) {
    static constexpr Field kFields[] = {{"Min", field<&Region3int16::min>},
                                        {"Max", field<&Region3int16::max>}};
    static constexpr Method kOperators[] = {{"__tostring", bind<corners>},
                                            {"__eq", bind<equal<Region3int16>>}};
    static constexpr Method kConstructors[] = {{"new", bind<Region3int16::make>}};
    define_type<Region3int16>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "Region3int16", kConstructors);
}

}  // namespace script::values

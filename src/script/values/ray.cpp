#include "script/values/ray.h"

#include <cmath>
#include <optional>

#include "script/binding/userdata_type.h"
#include "script/values/common.h"
#include "script/values/types.h"

namespace script::values {
namespace {

Ray make(std::optional<Vector3> origin, std::optional<Vector3> direction) {
    return {origin.value_or(Vector3{}), direction.value_or(Vector3{})};
}

// These two are fields that hold plain functions, so their errors name no method.
Method closest_point_function(const Ray&) {
    return {"ClosestPoint", bind<[](const Ray& ray, Vector3 point) { return ray.closest_point(point); }>};
}

Method distance_function(const Ray&) {
    return {"Distance", bind<[](const Ray& ray, Vector3 point) { return ray.distance(point); }>};
}

std::string text(const Ray& ray) {
    return pair_text(ray.origin, ray.direction);
}

constexpr Field kFields[] = {
    {"Origin", field<&Ray::origin>, "origin"}, {"Direction", field<&Ray::direction>, "direction"},
    {"Unit", field<&Ray::unit>, "unit"},       {"ClosestPoint", field<closest_point_function>},
    {"Distance", field<distance_function>},
};

constexpr Method kOperators[] = {{"__tostring", bind<text>}, {"__eq", bind<equal<Ray>>}};
constexpr Method kConstructors[] = {{"new", bind<make>}};

}  // namespace

Ray Ray::unit() const {
    return {origin, values::unit(direction.measurable())};
}

Vector3 Ray::closest_point(Vector3 point) const {
    const Vector3 along = unit().direction;
    return origin + along * std::fmax(dot(along, point - origin), 0.0f);
}

float Ray::distance(Vector3 point) const {
    return magnitude(closest_point(point) - point);
}

void install_ray(Context context) {
    define_type<Ray>(context, {.fields = kFields, .operators = kOperators});
    set_global_table(context, "Ray", kConstructors);
}

}  // namespace script::values

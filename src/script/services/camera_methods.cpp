/*
 * Turns screen points into world rays, casts rays against the parts and answers fixed quality
 * figures. A point becomes a direction in the camera's own space, which the camera's frame turns
 * into world space before it is scaled to the wanted depth. Placement and field of view come from
 * the instance, screen size and collision boxes from the runtime.
 */
#include <cmath>
#include <numbers>

#include "script/bridge/family.h"
#include "script/values/cframe.h"

namespace script::bridge {
namespace {

using values::Ray;
using values::Vector3;
using values::operator*;

/// In radians: half of 70 degrees.
constexpr float kUsualHalfAngle = 0.61086524f;
constexpr dod::types::Vector2 kUsualScreen = {1280, 720};
constexpr int kQualityLevels = 22;

std::optional<values::CFrame> get_render_cframe(const Handle& self) {
    return tree::placement(self.instance());
}

float half_angle(const Handle& camera) {
    const float degrees = tree::float_of(camera.instance(), "FieldOfView"_name).value_or(0);
    // A missing field of view reads as 0 and, like anything up to 1, gives the usual angle. A
    // stored 90 gives 45 degrees, about 0.785 radians.
    return degrees > 1 ? degrees * (std::numbers::pi_v<float> / 180) * 0.5f : kUsualHalfAngle;
}

/// The depth is the length of the direction; the ray always starts at the camera.
std::optional<Ray> point_to_ray(const Handle& self, float x, float y, std::optional<float> depth) {
    // Without a placement there is no ray, and the method returns none.
    const values::CFrame frame = TRY_OR(std::nullopt, get_render_cframe(self));
    const dod::types::Vector2 screen = self.runtime().screen();
    // Each side falls back on its own, which also keeps the divisions below away from zero.
    const float width = screen.x > 1 ? screen.x : kUsualScreen.x;
    const float height = screen.y > 1 ? screen.y : kUsualScreen.y;
    const float slope = std::tan(half_angle(self));
    // Maps the screen to -1 to 1 on both axes, with y flipped because it grows downwards on the
    // screen; ahead is negative z. At 1280 by 720 with the usual angle, the point (960, 180) gives
    // about (0.622, 0.350, -1).
    const Vector3 ahead{width / height * (2 * x / width - 1) * slope, (1 - 2 * y / height) * slope, -1};
    const Ray unit = Ray{frame.position, values::vector_to_world_space(frame, ahead)}.unit();
    // The direction has length 1 before this, so the depth becomes its length; no depth means 1.
    return Ray{unit.origin, unit.direction * depth.value_or(1)};
}

/// The instances among the values of a table. Anything else, a lone instance included, names none.
std::unordered_set<dod::Id> refs_from(Value list) {
    std::unordered_set<dod::Id> ids;
    if (const std::optional<Table> table = list.get<Table>()) {
        table->for_each([&](Value, Value entry) {
            // Only values count; the keys are ignored, so lists and keyed tables work alike.
            if (const std::optional<dod::Id> id = id_of(entry)) ids.insert(*id);
        });
    }
    return ids;
}

using PartPointAndNormal = std::tuple<std::optional<Handle>, Vector3, Vector3>;

std::variant<Nothing, PartPointAndNormal> find_part_on_ray(const Handle& self, const Ray& ray,
                                                           Value ignored) {
    // Methods are listed by name alone here, so the class has to be tested inside.
    if (!self.is_a("Workspace"_name)) return Nothing();
    const raycast::Hit hit = self.runtime().boxes().cast(self.dom(), ray, refs_from(ignored));
    return PartPointAndNormal(self.child(hit.part), hit.point, hit.normal);
}

int get_max_quality_level(const Handle& self) {
    const dod::Name class_name = self.class_name();
    return class_name == "RenderSettings"_name || class_name == "CRenderSettingsItem"_name ? kQualityLevels
                                                                                           : 0;
}

constexpr Method kMethods[] = {
    {"GetRenderCFrame", bind<get_render_cframe>},
    {"ScreenPointToRay", bind<point_to_ray>},
    {"ViewportPointToRay", bind<point_to_ray>},
    {"FindPartOnRay", bind<find_part_on_ray>},
    {"FindPartOnRayWithIgnoreList", bind<find_part_on_ray>},
    {"GetMaxQualityLevel", bind<get_max_quality_level>},
    {"GetResolutionScale", bind<fixed<1>>},
};

}  // namespace

Family camera_methods() {
    return kMethods;
}

}  // namespace script::bridge

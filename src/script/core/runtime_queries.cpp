/*
 * Answers the client's questions about the player, humanoid, camera and settings by reading the
 * tree afresh at each call, and writes back the few values that the client owns. Lookups run in a
 * chain, from the Players service to the local player, its character and its humanoid, and a
 * missing link ends in none or a default. Numbers that scripts may have set to NaN or infinity are
 * filtered before they reach the client.
 */
#include <algorithm>
#include <cmath>

#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "script/values/cframe.h"

namespace script::runtime {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::dom::Instance;
using dod::types::CFrame;
using dod::types::Vector3;
using namespace values;

/// Below this length a horizontal direction points nowhere.
constexpr float kShortest = 1e-4f;

// Turns a missing id into null, which the readers below accept, so that callers need no check of
// their own.
const Instance* record_of(const Dom& dom, std::optional<Id> id) {
    return id ? &dom.get(*id) : nullptr;
}

const Instance* first_of(const Dom& dom, dod::Name class_name) {
    return record_of(dom, dom.find_class(class_name));
}

bool flag_or(const Instance* instance, dod::Name property, bool fallback) {
    return instance ? instance->get_or(property, fallback) : fallback;
}

// The fallback stands in for a missing instance, a missing number, NaN and infinity alike.
float finite_or(const Instance* instance, dod::Name property, float fallback) {
    const std::optional<float> number = instance ? tree::float_of(*instance, property) : std::nullopt;
    return number && std::isfinite(*number) ? *number : fallback;
}

std::uint32_t small_integer_or_zero(const Instance* instance, dod::Name property) {
    return instance ? tree::small_integer(*instance, property).value_or(0) : 0;
}

/// The direction at unit length; `fallback` when it is shorter than `shortest`.
Vector3 unit_or(Vector3 direction, float shortest, Vector3 fallback) {
    const float length = magnitude(direction);
    return length < shortest ? fallback : direction / length;
}

/// Turns a direction whose forward is -Z so that its forward is where the camera looks.
Vector3 seen_from(const CameraSeat& camera, Vector3 direction) {
    // Height is left out, so that looking up or down does not tilt or shorten the walk.
    const Vector3 ahead{camera.target.x - camera.eye.x, 0, camera.target.z - camera.eye.z};
    // A camera that looks straight up or down has no heading, and the direction stays as it was.
    if (magnitude(ahead) <= kShortest) return direction;
    const Vector3 look = ahead / magnitude(ahead);
    // With the look along +X, (1, 0, 0), the forward direction (0, 0, -1) becomes (1, 0, 0), the
    // look itself. The direction's own height is dropped.
    const Vector3 turned{-look.z * direction.x - look.x * direction.z, 0,
                         look.x * direction.x - look.z * direction.z};
    // Nothing is left of a purely vertical direction, which must not be divided by its zero
    // length.
    return magnitude(turned) > kShortest ? turned / magnitude(turned) : Vector3{};
}

}  // namespace

// Builds the columns from the back axis, since a camera looks along -Z, and keeps the right axis
// horizontal so that the view never rolls. From the origin towards (0, 0, -5), back is (0, 0, 1),
// right (1, 0, 0) and up (0, 1, 0). If eye and target coincide, back falls back to +Z; if the view
// is vertical, right falls back to +X.
dod::types::Rotation looking_from(Vector3 eye, Vector3 target) {
    const Vector3 back = unit_or(eye - target, 1e-6f, {0, 0, 1});
    const Vector3 right = unit_or({back.z, 0, -back.x}, kShortest, {1, 0, 0});
    return from_columns(right, cross(back, right), back);
}

std::optional<Id> Runtime::local_player() const {
    const Id players = TRY_OR(std::nullopt, dom_->find_class("Players"_name));
    return tree::follow(*dom_, players, "LocalPlayer"_name);
}

std::optional<std::int64_t> Runtime::local_user_id() const {
    const Instance& player = dom_->get(TRY_OR(std::nullopt, local_player()));
    // The id may be stored in either integer width, so both are tried before the general
    // conversion.
    if (const auto* narrow = player.get_if<std::int32_t>("UserId"_name)) return *narrow;
    if (const auto* wide = player.get_if<std::int64_t>("UserId"_name)) return *wide;
    return tree::small_integer(player, "UserId"_name);
}

std::vector<std::pair<Id, std::string>> Runtime::kicked() const {
    std::vector<std::pair<Id, std::string>> players;
    for (const Id id : dom_->of_class("Player"_name)) {
        const Instance& player = dom_->get(id);
        if (player.get_or("Kicked"_name, false)) {
            // A kick without a readable reason is still listed, with an empty text.
            players.emplace_back(id, tree::text_of(player, "KickReason"_name).value_or(""));
        }
    }
    return players;
}

std::optional<Id> Runtime::local_humanoid() const {
    const Id player = TRY_OR(std::nullopt, local_player());
    const Id character = TRY_OR(std::nullopt, tree::follow(*dom_, player, "Character"_name));
    return dom_->find_child_of_class(character, "Humanoid"_name);
}

std::optional<Walk> Runtime::walk_wanted() const {
    const Instance& humanoid = dom_->get(TRY_OR(std::nullopt, local_humanoid()));
    const auto* direction = humanoid.get_if<Vector3>("MoveDirection"_name);
    if (!direction || !is_finite(*direction)) return std::nullopt;
    // A missing or non-finite WalkSpeed counts as 16; only the direction can make the whole answer
    // none.
    return Walk{*direction, finite_or(&humanoid, "WalkSpeed"_name, 16)};
}

bool Runtime::jump_wanted() {
    const std::optional<Id> humanoid = local_humanoid();
    // Without a humanoid the flag reads as false, so the dereference below is reached only when
    // there is one.
    if (!flag_or(record_of(*dom_, humanoid), "Jump"_name, false)) return false;
    // Clearing the flag here makes one request cause one jump, however often the client asks.
    dom_->set(*humanoid, "Jump"_name, false);
    return true;
}

bool Runtime::sit_wanted() const {
    return flag_or(record_of(*dom_, local_humanoid()), "Sit"_name, false);
}

bool Runtime::auto_rotate() const {
    return flag_or(record_of(*dom_, local_humanoid()), "AutoRotate"_name, true);
}

void Runtime::aim_walk(Id humanoid, Vector3 direction, bool relative_to_camera) {
    const float length = magnitude(direction);
    Vector3 aim;
    // A zero, NaN or infinite direction skips this block and stores the zero vector, which stops
    // the walk.
    if (length > 0 && std::isfinite(length)) {
        // Long input is scaled down first, then everything is brought to unit length: (0, 0, -4)
        // and (0, 0, -0.5) both end as (0, 0, -1), so the strength of the input is lost.
        aim = direction / std::max(length, 1.0f);
        aim = aim / magnitude(aim);
        if (const auto camera = relative_to_camera ? camera_seat() : std::nullopt)
            aim = seen_from(*camera, aim);
    }
    dom_->set(humanoid, "MoveDirection"_name, aim);
}

std::optional<CameraSeat> Runtime::camera_seat() const {
    const Instance& camera = dom_->get(TRY_OR(std::nullopt, dom_->find_class("Camera"_name)));
    const CFrame frame = TRY_OR(std::nullopt, tree::placement(camera));
    const bool turns_finitely =
        std::ranges::all_of(frame.rotation, [](float entry) { return std::isfinite(entry); });
    // A finite target vouches for the position and the look vector only, hence the separate check
    // of every rotation entry.
    const Vector3 target = frame.position + look_vector(frame);
    if (!turns_finitely || !is_finite(target)) return std::nullopt;
    return CameraSeat{frame.position, target, finite_or(&camera, "FieldOfView"_name, 70)};
}

void Runtime::place_the_camera(Vector3 eye, Vector3 target) {
    const std::optional<Id> camera = dom_->find_class("Camera"_name);
    if (!camera) return;
    tree::set_placement(*dom_, *camera, {eye, looking_from(eye, target)});
    dom_->set(*camera, "Focus"_name, CFrame{target});
}

void Runtime::tell_the_camera(float width, float height) {
    const std::optional<Id> camera = dom_->find_class("Camera"_name);
    if (!camera) return;
    const dod::types::Vector2 size{width, height};
    const auto* shown = dom_->get(*camera).get_if<dod::types::Vector2>("ViewportSize"_name);
    // An unchanged size stops here, so that repeated calls do not announce a change to scripts
    // each time.
    if (shown && *shown == size) return;
    dom_->set(*camera, "ViewportSize"_name, size);
    note_changed(*camera, "ViewportSize"_name);
}

float Runtime::master_volume() const {
    // A missing or non-finite volume counts as 0.5, and one out of range is clamped, so 1.5
    // becomes 1.
    return std::clamp(finite_or(first_of(*dom_, "UserGameSettings"_name), "MasterVolume"_name, 0.5f), 0.0f,
                      1.0f);
}

std::uint32_t Runtime::saved_quality() const {
    return small_integer_or_zero(first_of(*dom_, "UserGameSettings"_name), "SavedQualityLevel"_name);
}

MouseIcon Runtime::mouse_icon() const {
    const Instance* service = first_of(*dom_, "UserInputService"_name);
    return {flag_or(service, "MouseIconEnabled"_name, true),
            small_integer_or_zero(service, "OverrideMouseIconBehavior"_name)};
}

}  // namespace script::runtime

/*
 * Gives scripts the methods that walk a humanoid and that read, change and enable its states.
 * State arguments may be text, an enum item or a number, and `state_named` reduces them to a name
 * before the other functions use them. The current state is the HumanoidStateType property, and
 * each enabled flag is a property of its own on the same instance.
 */
#include <cmath>

#include <fmt/format.h>

#include "base/saturate.h"
#include "base/utf8.h"
#include "script/bridge/family.h"
#include "script/character/humanoid.h"

namespace script::bridge {
namespace {

constexpr std::string_view kStateType = "HumanoidStateType";

std::optional<std::string_view> state_numbered(double number) {
    // Written as a negation so that NaN, which fails every comparison, is turned away along with
    // numbers too large for 64 bits.
    if (!(std::abs(number) < 0x1p63)) return std::nullopt;
    const bool is_negative_fraction = number < 0 && number != std::trunc(number);
    // A negative fraction counts as 0, so -2.5 looks up item 0.
    const std::int64_t whole = is_negative_fraction ? 0 : base::saturate<std::int64_t>(number);
    // The cast keeps the low 32 bits: -1 is looked up as 4294967295.
    return enums::name_of(kStateType, static_cast<std::uint32_t>(whole));
}

/// Any text and any enum item names a state, but only the numbers of the enum do.
std::optional<std::string_view> state_named(Value state) {
    if (const auto text = state.text()) return base::utf8::is_valid(*text) ? text : std::nullopt;
    if (const auto* item = state.record<enums::EnumItem>()) return item->name;
    return state_numbered(TRY_OR(std::nullopt, state.number()));
}

// The property that holds a state's flag: "Jumping" gives "StateEnabledJumping".
std::string switch_of(std::string_view state) {
    return fmt::format("StateEnabled{}", state);
}

// Called on anything but a Humanoid, it steers the local humanoid, if there is one. A direction
// that is not a Vector3 counts as the zero vector.
void move(const Handle& self, Value direction, bool relative_to_camera) {
    const std::optional<dod::Id> humanoid =
        self.is_a("Humanoid"_name) ? self.id() : self.runtime().local_humanoid();
    if (!humanoid) return;
    self.runtime().aim_walk(*humanoid, direction.get<dod::types::Vector3>().value_or(dod::types::Vector3{}),
                            relative_to_camera);
}

const enums::EnumItem* get_state(const Handle& self) {
    const enums::EnumItem* item = enums::item_named(kStateType, character::state_of(self.dom(), self.id()));
    // The stored text need not be in the enum, since `change_state` accepts any valid text; such a
    // state reads as None.
    return item ? item : enums::item_named(kStateType, "None");
}

void change_state(Context context, const Handle& self, Value state) {
    const std::optional<std::string_view> entered = state_named(state);
    // Copied because the write below would invalidate the view, and StateChanged still needs the
    // old name.
    const std::string left(character::state_of(self.dom(), self.id()));
    if (!entered || entered == left) return;
    self.set("HumanoidStateType"_name, *entered);
    self.fire(context, "StateChanged"_name, left, *entered);
}

void set_state_enabled(const Handle& self, Value state, bool enabled) {
    if (const auto name = state_named(state)) self.set(dod::Name(switch_of(*name)), enabled);
}

bool get_state_enabled(const Handle& self, Value state) {
    // States count as enabled until told otherwise: an argument that names no state, a flag name
    // that is not found and a flag that was never set all give true.
    const std::string_view name = TRY_OR(true, state_named(state));
    return self.instance().get_or(TRY_OR(true, dod::Name::find(switch_of(name))), true);
}

constexpr Method kMethods[] = {
    {"Move", bind<move>},
    {"GetState", bind<get_state>},
    {"ChangeState", bind<change_state>},
    {"SetStateEnabled", bind<set_state_enabled>},
    {"GetStateEnabled", bind<get_state_enabled>},
};

}  // namespace

Family humanoid_methods() {
    return kMethods;
}

}  // namespace script::bridge

/*
 * Gives scripts LoadCharacter and LoadCharacterBlocking, both bound to the one function that loads
 * the character and then dresses it.
 */
#include "script/bridge/family.h"
#include "script/character/appearance.h"
#include "script/character/spawn.h"

namespace script::bridge {
namespace {

Outcome<> load_character(const Handle& self, std::optional<bool> health_script) {
    const std::optional<base::Path> folder = self.runtime().host().fonts_root();
    // The rig is chosen anew at each call, and the health script is included unless the caller
    // passes false.
    const character::Wanted wanted{health_script.value_or(true), character::wants_r15(self.dom())};
    const auto model = character::load(self.runtime(), folder, self.id(), wanted);
    // Dressing needs a finished model, so a refusal ends the call here.
    if (!model) return fail(model.error().text());
    character::dress(self.runtime(), self.id(), *model);
    return {};
}

constexpr Method kMethods[] = {
    {"LoadCharacter", bind<load_character>},
    {"LoadCharacterBlocking", bind<load_character>},
};

}  // namespace

Family spawn_methods() {
    return kMethods;
}

}  // namespace script::bridge

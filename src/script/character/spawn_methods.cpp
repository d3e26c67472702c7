#include "script/bridge/family.h"
#include "script/character/appearance.h"
#include "script/character/spawn.h"

namespace script::bridge {
namespace {

/// A character whose appearance cannot be had keeps the colours that it came with.
void dress(const Handle& player, dod::Id model) {
    const std::string address(tree::text_of(player.instance(), "CharacterAppearance"_name).value_or(""));
    if (base::trim(address).empty()) return;
    if (const auto appearance = player.runtime().host().http_get(address)) {
        character::paint(player.dom(), model, character::body_colours(*appearance));
    }
}

Outcome<> load_character(const Handle& self, std::optional<bool> health_script) {
    const std::optional<base::Path> folder = self.runtime().host().fonts_root();
    const character::Wanted wanted{health_script.value_or(true), character::wants_r15(self.dom())};
    const auto model = character::load(self.runtime(), folder, self.id(), wanted);
    if (!model) return fail(model.error().text());
    dress(self, *model);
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

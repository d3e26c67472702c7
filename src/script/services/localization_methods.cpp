/*
 * Finds or makes translators and looks up texts through them. A translator is a child of the
 * receiver and is found again by its name, so a second request for a locale gives the same
 * instance.
 */
#include <fmt/format.h>

#include "script/bridge/family.h"

namespace script::bridge {
namespace {

Handle get_translator(const Handle& self, std::string_view locale) {
    // The locale is part of the name: "en-us" is kept as "Translator en-us".
    const std::string name = fmt::format("Translator {}", locale);
    if (const auto found = self.dom().find_child(self.id(), name)) return self.child(*found);
    const Handle translator = self.child(tree::insert_named(self.dom(), "Translator"_name, name, self.id()));
    translator.set("LocaleId"_name, locale);
    return translator;
}

/// The entries are the text properties of the translator's parent.
std::string_view format_by_key(const Handle& self, std::string_view key, std::optional<Table> /*arguments*/) {
    // A missing parent, a key that is not a known name and an entry without a text each answer the
    // key itself.
    const dod::Id table = TRY_OR(key, self.instance().parent);
    const dod::Name entry = TRY_OR(key, dod::Name::find(key));
    return tree::text_of(self.dom().get(table), entry).value_or(key);
}

constexpr Method kMethods[] = {
    {"GetTranslator", bind<get_translator>},
    {"FormatByKey", bind<format_by_key>},
};

}  // namespace

Family localization_methods() {
    return kMethods;
}

}  // namespace script::bridge

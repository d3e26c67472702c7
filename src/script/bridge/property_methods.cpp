#include "script/bridge/family.h"

namespace script::bridge {
namespace {

signal::Signal get_property_changed_signal(const Handle& self, std::string_view property) {
    return self.signal(signal::changed_event(property));
}

/// A click hands the verb to the client, which may exit or write a screenshot.
Outcome<> set_verb(const Handle& self, std::string_view verb) {
    if (!security::can(self.identity(), security::kTarnelScript)) {
        return fail(security::refusal(self.class_name().text(), "SetVerb", security::kTarnelScript));
    }
    self.set("Verb"_name, verb);
    return {};
}

std::string_view get_verb(const Handle& self) {
    return tree::text_of(self.instance(), "Verb"_name).value_or("");
}

constexpr Method kMethods[] = {
    {"GetPropertyChangedSignal", bind<get_property_changed_signal>},
    {"SetVerb", bind<set_verb>},
    {"GetVerb", bind<get_verb>},
};

}  // namespace

Family property_methods() {
    return kMethods;
}

}  // namespace script::bridge

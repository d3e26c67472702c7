/*
 * Answers questions about an instance's class and its place in the tree. The bodies are plain
 * functions on handles; bind adapts them to Lua, and ancestry_methods hands out the table that
 * names them.
 */
#include "script/bridge/family.h"

namespace script::bridge {
namespace {

bool is_a(const Handle& self, const Key& class_name) {
    // The member cache gets from an atom to its name without hashing any text.
    const std::optional<dod::Name> base =
        class_name.atom != atoms::kUnknown ? self.runtime().members().find(self.class_name(), class_name).name
                                           : classes::find_name(class_name.text);
    // A name that resolves to no class answers false and raises no error.
    return base && self.is_a(*base);
}

bool is_ancestor_of(const Handle& self, const Handle& other) {
    return self.dom().is_ancestor_of(self.id(), other.id());
}

// The same walk with the two ends swapped, so the two methods cannot disagree.
bool is_descendant_of(const Handle& self, const Handle& other) {
    return is_ancestor_of(other, self);
}

std::string get_full_name(const Handle& self) {
    return self.full_name();
}

constexpr Method kMethods[] = {
    {"IsA", bind<is_a>},
    {"isA", bind<is_a>},
    {"IsAncestorOf", bind<is_ancestor_of>},
    {"IsDescendantOf", bind<is_descendant_of>},
    {"GetFullName", bind<get_full_name>},
};

}  // namespace

Family ancestry_methods() {
    return kMethods;
}

}  // namespace script::bridge

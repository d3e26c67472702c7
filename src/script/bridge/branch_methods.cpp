/*
 * Copies and removes whole branches of the tree, once the handle is known to be writable.
 */
#include "script/bridge/family.h"

namespace script::bridge {
namespace {

constexpr const char* kReadOnly = "this tree is read only";

Outcome<Handle> clone(const Handle& self) {
    if (!self.writable()) return fail(kReadOnly);
    return self.child(tree::copy_branch(self.dom(), self.id(), std::nullopt, tree::InnerRefs::Stay));
}

// Once the DOM no longer contains the id, a handle to it is pushed as nil.
Outcome<> destroy(const Handle& self) {
    if (!self.writable()) return fail(kReadOnly);
    self.dom().destroy(self.id());
    return {};
}

// "remove" shares its body with "Destroy", so the two behave alike.
constexpr Method kMethods[] = {
    {"Clone", bind<clone>},
    {"Destroy", bind<destroy>},
    {"remove", bind<destroy>},
};

}  // namespace

Family branch_methods() {
    return kMethods;
}

}  // namespace script::bridge

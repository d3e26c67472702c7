/*
 * Answers a script's questions about what stands below or above an instance. The listing methods
 * and the search by name leave the walk to the Dom; the other searches build a test from the
 * script's text once, then apply it to one id after another until one passes. The ids found become
 * handles through self, and a search without a match answers nothing.
 */
#include "script/bridge/family.h"

namespace script::bridge {
namespace {

using dod::Id;
using dod::dom::Dom;

std::vector<Handle> get_children(const Handle& self) {
    return self.children(self.dom().children(self.id()));
}

std::vector<Handle> get_descendants(const Handle& self) {
    return self.children(self.dom().descendants(self.id()));
}

// Each of these makes, from a script's text, the test that a search applies.

auto named(std::string_view name) {
    // The test keeps a view of the text, not a copy, so it must not outlive the call that made it.
    return [name](const Dom& dom, Id id) { return dom.name(id) == name; };
}

auto of_class(std::string_view class_name) {
    // An unknown class name leaves wanted empty, which equals no class name, so the search finds
    // nothing.
    return [wanted = classes::find_name(class_name)](const Dom& dom, Id id) {
        return dom.get(id).class_name == wanted;
    };
}

auto which_is_a(std::string_view class_name) {
    return [base = classes::find_name(class_name)](const Dom& dom, Id id) {
        return base && classes::is_a(dom.get(id).class_name, *base);
    };
}

std::optional<Handle> find_first_child(const Handle& self, std::string_view name) {
    return self.child(self.dom().find_child(self.id(), name));
}

template <auto MakeTest>
std::optional<Handle> first_child(const Handle& self, std::string_view text) {
    const auto passes = MakeTest(text);
    for (const Id child : self.dom().children(self.id())) {
        if (passes(self.dom(), child)) return self.child(child);
    }
    return std::nullopt;
}

template <auto MakeTest>
std::optional<Handle> first_ancestor(const Handle& self, std::string_view text) {
    const auto passes = MakeTest(text);
    // Starts at the parent, so an instance is never its own ancestor. Past the root, above is
    // empty and so is the answer. From C in A/B/C it tests B, then A.
    std::optional<Id> above = self.instance().parent;
    while (above && !passes(self.dom(), *above)) above = self.dom().get(*above).parent;
    return self.child(above);
}

constexpr Method kMethods[] = {
    {"GetChildren", bind<get_children>},
    {"getChildren", bind<get_children>},
    {"children", bind<get_children>},
    {"GetDescendants", bind<get_descendants>},
    {"FindFirstChild", bind<find_first_child>},
    {"findFirstChild", bind<find_first_child>},
    {"FindFirstChildOfClass", bind<first_child<of_class>>},
    {"FindFirstChildWhichIsA", bind<first_child<which_is_a>>},
    {"FindFirstAncestor", bind<first_ancestor<named>>},
    {"FindFirstAncestorOfClass", bind<first_ancestor<of_class>>},
    {"FindFirstAncestorWhichIsA", bind<first_ancestor<which_is_a>>},
};

}  // namespace

Family search_methods() {
    return kMethods;
}

}  // namespace script::bridge

/*
 * Answers superclass and ancestry questions from an array of parents that is built once from the
 * class rows and indexed by interned name. Text goes through find_name, which builds the array
 * before it looks, and both text functions rest on that order. The text overload of is_a ends in
 * the Name overload, which climbs the array.
 */
#include "script/reflection/classes.h"

#include <vector>

#include "script/reflection/tables.h"

namespace script::classes {
namespace {

using dod::Name;

/// The superclass of each class, by the index of its name.
class Tree {
public:
    Tree() {
        for (const tables::ClassRow& row : tables::kClasses) {
            const Name name(row.class_name);
            if (name.index() >= parents_.size()) parents_.resize(name.index() + 1);
            parents_[name.index()] = Name(row.superclass);
        }
    }

    std::optional<Name> parent_of(Name name) const {
        // Only names with a row grow the array, so a superclass without one may lie past its end;
        // the bounds check makes that the end of the chain.
        return name.index() < parents_.size() ? parents_[name.index()] : std::nullopt;
    }

private:
    std::vector<std::optional<Name>> parents_;
};

const Tree& tree() {
    static const Tree built;
    return built;
}

}  // namespace

std::optional<Name> find_name(std::string_view text) {
    // Building the tree is what interns the names of its classes.
    tree();
    return Name::find(text);
}

std::optional<std::string_view> parent_of(std::string_view class_name) {
    const std::optional<Name> name = find_name(class_name);
    if (!name) return std::nullopt;
    return tree().parent_of(*name).transform(&Name::text);
}

bool is_a(Name class_name, Name ancestor) {
    const Tree& classes = tree();
    for (std::optional<Name> at = class_name; at; at = classes.parent_of(*at)) {
        if (*at == ancestor) return true;
    }
    // An unknown class or a chain that stops early never meets `Instance` in the loop, yet still
    // counts as one.
    return ancestor == "Instance"_name;
}

bool is_a(std::string_view class_name, std::string_view ancestor) {
    // Comparing the text first lets an unknown name match itself, although find_name may find
    // nothing for it.
    if (class_name == ancestor || ancestor == "Instance") return true;
    const std::optional<Name> derived = find_name(class_name);
    const std::optional<Name> base = find_name(ancestor);
    return derived && base && is_a(*derived, *base);
}

}  // namespace script::classes

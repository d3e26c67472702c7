#pragma once

#include <optional>
#include <vector>

#include "dod/dom.h"
#include "script/binding/read.h"
#include "script/reflection/security.h"

namespace script::runtime {

/// Remembers where each service was found, for as long as the tree keeps its shape, and the level that
/// fetching it needs, which never changes.
class ServiceCache {
public:
    /// The first child of that name below the first DataModel, if there is either.
    std::optional<dod::Id> find(const dod::dom::Dom& dom, Key name);

    /// `security::fetch_level` of the name. The tables are searched by text once for each name with an atom,
    /// and every time for one without.
    security::Level fetch_level(Key name);

private:
    struct Entry {
        dod::dom::Revision structure = 0;
        std::optional<dod::Id> service;
        std::optional<security::Level> fetch_level;
    };

    Entry& entry(atoms::Atom atom);

    /// By the atom of the name.
    std::vector<Entry> entries_;
};

}  // namespace script::runtime

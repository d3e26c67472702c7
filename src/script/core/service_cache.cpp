/*
 * Saves repeated searches by keeping one entry for each name that has an atom, indexed by that
 * atom. A found service holds until the tree's structure revision changes, a level for good; names
 * without an atom are looked up anew each time.
 */
#include "script/core/service_cache.h"

#include "base/result.h"

namespace script::runtime {
namespace {

std::optional<dod::Id> search(const dod::dom::Dom& dom, std::string_view name) {
    return dom.find_child(TRY_OR(std::nullopt, dom.find_class("DataModel"_name)), name);
}

}  // namespace

std::optional<dod::Id> ServiceCache::find(const dod::dom::Dom& dom, Key name) {
    if (name.atom == atoms::kUnknown) return search(dom, name.text);
    Entry& known = entry(name.atom);
    if (known.structure != dom.structure_revision()) {
        known.structure = dom.structure_revision();
        // A failed search is remembered too, until the structure changes.
        known.service = search(dom, name.text);
    }
    return known.service;
}

security::Level ServiceCache::fetch_level(Key name) {
    if (name.atom == atoms::kUnknown) return security::fetch_level(name.text);
    Entry& known = entry(name.atom);
    if (!known.fetch_level) known.fetch_level = security::fetch_level(name.text);
    return *known.fetch_level;
}

// Both callers keep `kUnknown` out. Growing the vector moves the entries, so a reference lasts
// only until the next call.
ServiceCache::Entry& ServiceCache::entry(atoms::Atom atom) {
    const auto slot = static_cast<std::size_t>(atom);
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    return entries_[slot];
}

}  // namespace script::runtime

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
    const auto slot = static_cast<std::size_t>(name.atom);
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& entry = entries_[slot];
    if (entry.structure != dom.structure_revision())
        entry = {dom.structure_revision(), search(dom, name.text)};
    return entry.service;
}

}  // namespace script::runtime

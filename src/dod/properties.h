#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dod/name.h"
#include "dod/types.h"

namespace dod::dom {

/// A value under its name.
struct Property {
    Name name;
    types::Variant value;
};

/// The properties of one instance, in the order in which they were first set.
class Properties {
public:
    /// Null when there is none of that name.
    const types::Variant* find(Name name) const {
        if (!index_.empty()) [[unlikely]]
            return find_indexed(name);
        for (const Property& property : items_) {
            if (property.name == name) return &property.value;
        }
        return nullptr;
    }

    /// Stores the value and answers whether it differs from what was there.
    bool assign(Name name, types::Variant&& value);

    /// Answers whether there was one of that name.
    bool erase(Name name);

    /// Makes room for `count` in all.
    void reserve(std::size_t count) { items_.reserve(count); }

    /// Ordered by the bytes of their names, for wherever the order shows.
    std::vector<const Property*> sorted() const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    const types::Variant* find_indexed(Name name) const;
    std::size_t slot_of(Name name) const;
    void rebuild_index();

    std::vector<Property> items_;
    /// A hash table of positions, kept only once a scan would be slow: a file chooses how many there are.
    std::vector<std::uint32_t> index_;
};

}  // namespace dod::dom

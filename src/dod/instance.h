#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dod/journal.h"
#include "dod/name.h"
#include "dod/properties.h"
#include "dod/types.h"

namespace dod::dom {

/// Ends a list of ids.
inline constexpr Id kNoId = std::numeric_limits<Id>::max();

/// An instance's neighbours in a list that is threaded through the arena.
struct Links {
    Id previous = kNoId;
    Id next = kNoId;
};

/// The ends of such a list.
struct List {
    Id first = kNoId;
    Id last = kNoId;
    std::uint32_t size = 0;
};

/// One record of a tree. Callers only read it: every write goes through `Dom`. The name lies apart, in
/// `Dom::name`, since little but a search by name reads it.
class Instance {
public:
    Name class_name;
    bool destroyed = false;
    std::optional<Id> parent;  ///< None for a root and after `Dom::destroy`.
    Properties properties;
    Revision revision = 0;  ///< The tree's revision when this record, or its list of children, last changed.

    /// The stored value, or null.
    const types::Variant* get(Name property) const { return properties.find(property); }

    /// The value of the first of these names that is stored, or null.
    const types::Variant* get_any(std::initializer_list<Name> preferred) const {
        for (const Name property : preferred) {
            if (const types::Variant* value = get(property)) return value;
        }
        return nullptr;
    }

    /// The stored payload; null when it is missing or of another kind.
    template <types::Payload T>
    const T* get_if(Name property) const {
        const types::Variant* value = get(property);
        return value ? value->get_if<T>() : nullptr;
    }

    /// The stored payload; `fallback` when it is missing or of another kind.
    template <types::Payload T>
    T get_or(Name property, T fallback) const {
        const T* payload = get_if<T>(property);
        return payload ? *payload : fallback;
    }

    /// The stored number of any numeric kind.
    std::optional<double> number(Name property) const {
        const types::Variant* value = get(property);
        return value ? value->number() : std::nullopt;
    }

    /// The instance that a stored Ref names.
    std::optional<Id> ref(Name property) const { return get_or(property, types::Ref{}).id; }
};

}  // namespace dod::dom

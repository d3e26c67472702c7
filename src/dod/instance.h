#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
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

/// One record of a tree. Callers only read it: every write goes through `Dom`.
class Instance {
public:
    Name class_name;
    bool destroyed = false;
    std::optional<Id> parent;  ///< None for a root and after `Dom::destroy`.
    std::string name;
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

private:
    friend class Dom;

    bool listed_ = false;  ///< Among the roots or some instance's children.
    std::uint32_t class_slot_ = 0;
    List children_;
    Links siblings_;
    Links classmates_;
};

/// The ids of one list, in order. Any write to the tree invalidates the view: to edit while walking, walk
/// `to_vector()`.
class IdRange {
public:
    class Iterator {
    public:
        using value_type = Id;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Instance* arena, Links Instance::* links, Id at)
            : arena_(arena), links_(links), at_(at) {}

        Id operator*() const { return at_; }
        Iterator& operator++() {
            at_ = (arena_[at_].*links_).next;
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const Instance* arena_ = nullptr;
        Links Instance::* links_ = nullptr;
        Id at_ = kNoId;
    };

    IdRange(const Instance* arena, Links Instance::* links, List list)
        : begin_(arena, links, list.first), list_(list) {}

    Iterator begin() const { return begin_; }
    Iterator end() const { return {}; }
    std::size_t size() const { return list_.size; }
    bool empty() const { return list_.size == 0; }

    std::optional<Id> first() const { return empty() ? std::nullopt : std::optional(list_.first); }
    std::optional<Id> last() const { return empty() ? std::nullopt : std::optional(list_.last); }

    /// A copy that survives writes to the tree.
    std::vector<Id> to_vector() const {
        std::vector<Id> ids;
        ids.reserve(size());
        for (const Id id : *this) ids.push_back(id);
        return ids;
    }

private:
    Iterator begin_;
    List list_;
};

}  // namespace dod::dom

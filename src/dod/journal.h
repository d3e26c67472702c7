#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "dod/name.h"
#include "dod/payloads.h"

namespace dod::dom {

/// A point in a tree's history. It only grows, and two trees never share one, so a cache that remembers a
/// revision cannot mistake another tree for its own. 0 is before every tree.
using Revision = std::uint64_t;

/// One write to a tree.
struct Change {
    enum class Kind : std::uint8_t {
        Inserted,  ///< It may have come with a parent and properties, which get no changes of their own.
        Property,  ///< Set to a different value, or removed.
        Renamed,
        Moved,      ///< Its descendants moved with it, and get no changes of their own.
        Destroyed,  ///< One for each instance of the subtree.
    };

    Id id;
    Kind kind;
    Name property;                 ///< For `Property`.
    std::optional<Id> old_parent;  ///< For `Moved` and `Destroyed`.
};

/// The latest changes of a tree, from which a cache learns how little it has to redo.
class Journal {
public:
    /// At least this many changes are remembered.
    static constexpr std::size_t kRemembered = 32'768;

    Journal();

    /// The copy of a tree has a history of its own.
    Journal(const Journal&) : Journal() {}
    Journal& operator=(const Journal&) { return *this = Journal(); }
    Journal(Journal&&) = default;
    Journal& operator=(Journal&&) = default;

    Revision revision() const { return revision_; }

    /// Answers the new revision.
    Revision record(const Change& change) {
        if (changes_.size() == 2 * kRemembered) [[unlikely]]
            forget_older_half();
        // Field by field, since a whole copy would read the caller's byte fields straight back with wider
        // loads, which wait for those stores to finish. The binding names every field, so a field added to
        // `Change` stops this compiling until it is named here, beside the copies.
        const auto& [id, kind, property, old_parent] = change;
        Change& entry = changes_.emplace_back();
        entry.id = id;
        entry.kind = kind;
        entry.property = property;
        entry.old_parent = old_parent;
        return ++revision_;
    }

    /// The changes after `revision`, oldest first; none when it is too old or another tree's.
    std::optional<std::span<const Change>> since(Revision revision) const;

private:
    void forget_older_half();

    std::vector<Change> changes_;
    Revision revision_;
};

}  // namespace dod::dom

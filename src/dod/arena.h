#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dod/instance.h"
#include "dod/properties.h"

namespace dod::dom {

/// Where an instance stands in the lists of its tree. Nodes lie side by side, apart from the records, so that
/// a walk or a removal reads half a cache line for each instance that it passes.
struct Node {
    List children;
    Links siblings;  ///< Among the roots or the parent's children.
    Links classmates;
    std::uint32_t class_slot : 31 = 0;  ///< Given with a class's first instance: far fewer than 2^31.
    std::uint32_t listed : 1 = false;   ///< Among the roots or some instance's children.
};

/// The records of a tree, their nodes and their names, by id, in one block: the nodes side by side, then
/// the records, then the names. Destroying reads the nodes and the records, so the names, which it leaves
/// alone, do not widen what it streams. Growing moves all three. The records' properties share one
/// `PropertyBlocks`.
class Arena {
public:
    Arena() = default;
    /// A copy whose properties take their blocks from a `PropertyBlocks` of its own.
    Arena(const Arena& other);
    Arena(Arena&& other) noexcept;
    Arena& operator=(Arena other) noexcept;
    ~Arena();

    Instance& operator[](Id id) { return records_[id]; }
    const Instance& operator[](Id id) const { return records_[id]; }
    Node& node(Id id) { return nodes_[id]; }
    const Node& node(Id id) const { return nodes_[id]; }
    const Node* nodes() const { return nodes_; }
    std::string& name(Id id) { return names_[id]; }
    const std::string& name(Id id) const { return names_[id]; }

    std::size_t size() const { return size_; }

    /// A new record, node and empty name at the end; the record's properties take their blocks from the
    /// arena's.
    Instance& emplace_back();

    /// Makes room for `count` records in all.
    void reserve(std::size_t count);

private:
    void move_to(std::size_t capacity);
    void swap(Arena& other) noexcept;

    Node* nodes_ = nullptr;  ///< The start of the block.
    Instance* records_ = nullptr;
    std::string* names_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::unique_ptr<PropertyBlocks> blocks_ = std::make_unique<PropertyBlocks>();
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
        Iterator(const Node* nodes, Links Node::* links, Id at) : nodes_(nodes), links_(links), at_(at) {}

        Id operator*() const { return at_; }
        Iterator& operator++() {
            at_ = (nodes_[at_].*links_).next;
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const Node* nodes_ = nullptr;
        Links Node::* links_ = nullptr;
        Id at_ = kNoId;
    };

    IdRange(const Node* nodes, Links Node::* links, List list)
        : begin_(nodes, links, list.first), list_(list) {}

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

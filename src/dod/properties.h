#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "dod/name.h"
#include "dod/types.h"

namespace dod::dom {

/// A value under its name.
struct Property {
    Name name;
    types::Variant value;
};

/// A property that lies in a `Properties`, valid until the next write to it.
struct PropertyView {
    Name name;
    const types::Variant& value;
};

/// The blocks that a tree's properties left behind, kept for properties of the same capacity. A tree that
/// empties hands its blocks here without touching them, and one that fills again takes them back before it
/// asks the heap; they go back to the heap with the tree. Blocks of the heap are welcome, and stay fit for
/// the heap.
class PropertyBlocks {
public:
    PropertyBlocks() = default;
    PropertyBlocks(const PropertyBlocks&) = delete;
    PropertyBlocks& operator=(const PropertyBlocks&) = delete;
    ~PropertyBlocks();

private:
    friend class Properties;

    /// Capacities up to this are kept; larger blocks carry an index and go straight back to the heap.
    static constexpr std::uint32_t kLargestKept = 64;

    void keep(void* block, std::uint32_t capacity);
    void* take(std::uint32_t capacity) noexcept;

    // A deque grows in small pieces that it never moves, so keeping the blocks of a large tree neither
    // copies the list nor maps fresh memory for it.
    using Kept = std::deque<void*>;

    std::unique_ptr<Kept> kept_[kLargestKept / 2];  ///< By capacity, which is even; made when first needed.
};

/// The properties of one instance, in the order in which they were first set.
///
/// A value fills most of a cache line, and most of a tree's memory is here. So the names lie side by side,
/// ahead of the values in the same block, and neither a search nor freeing reads a value that it can pass by.
/// The properties of a tree's instances take their blocks from its `PropertyBlocks`, and leave them there;
/// any others come from the heap.
class Properties {
public:
    class Iterator {
    public:
        using value_type = PropertyView;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Name* name, const types::Variant* value) : name_(name), value_(value) {}

        PropertyView operator*() const { return {*name_, *value_}; }
        Iterator& operator++() { return *this = {name_ + 1, value_ + 1}; }
        Iterator operator++(int) { return std::exchange(*this, {name_ + 1, value_ + 1}); }
        bool operator==(const Iterator&) const = default;

    private:
        const Name* name_ = nullptr;
        const types::Variant* value_ = nullptr;
    };

    Properties() = default;
    /// Empty, and taking its blocks from `blocks`, which must outlive it.
    explicit Properties(PropertyBlocks* blocks) : blocks_(blocks) {}
    /// A copy of the heap.
    Properties(const Properties& other);
    /// Takes the values, and the blocks of `other`'s tree, which must outlive it as well.
    Properties(Properties&& other) noexcept : blocks_(other.blocks_) { swap(other); }
    Properties& operator=(Properties other) noexcept {
        swap(other);
        return *this;
    }
    ~Properties() {
        if (names_) release();
    }

    /// Null when there is none of that name.
    const types::Variant* find(Name name) const {
        if (is_indexed()) [[unlikely]]
            return find_indexed(name);
        for (std::uint32_t position = 0; position < size_; ++position) {
            if (names_[position] == name) return values() + position;
        }
        return nullptr;
    }

    /// Stores the value and answers whether it differs from what was there.
    bool assign(Name name, types::Variant&& value);

    /// `assign` in place, where a payload of that kind is stored under the name; none, and no change, where
    /// none is.
    template <types::PlainPayload T>
    std::optional<bool> replace(Name name, T payload) {
        std::uint32_t hint = 0;
        return replace(name, payload, hint);
    }

    /// The same, looking first at the position `hint`, since instances made alike keep a name at the same
    /// place; `hint` becomes the name's position, where it is there.
    template <types::PlainPayload T>
    std::optional<bool> replace(Name name, T payload, std::uint32_t& hint) {
        if (hint < size_ && names_[hint] == name) return values()[hint].replace(payload);
        auto* stored = const_cast<types::Variant*>(find(name));
        if (!stored) return std::nullopt;
        hint = static_cast<std::uint32_t>(stored - values());
        return stored->replace(payload);
    }

    /// `assign` of what `make` returns, which for a new name is made in place. Gives the stored value.
    const types::Variant& emplace(Name name, std::invocable auto&& make) {
        if (const types::Variant* stored = find(name)) {
            assign(name, make());
            return *stored;
        }
        if (size_ == capacity_) grow();
        const auto* made = new (values() + size_) types::Variant(make());
        name_next_value(name);
        return *made;
    }

    /// Answers whether there was one of that name.
    bool erase(Name name);

    /// Removes them all and gives back the block.
    void clear() noexcept;

    /// Makes room for `count` in all.
    void reserve(std::size_t count);

    /// Ordered by the bytes of their names, for wherever the order shows.
    std::vector<Property> sorted() const;

    Iterator begin() const { return {names_, values()}; }
    Iterator end() const { return {names_ + size_, values() + size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    /// A file chooses how many there are, so a larger block ends in a hash table of positions.
    static constexpr std::uint32_t kLongestScan = PropertyBlocks::kLargestKept;

    bool is_indexed() const { return capacity_ > kLongestScan; }
    types::Variant* values() const { return reinterpret_cast<types::Variant*>(names_ + capacity_); }
    std::span<std::uint32_t> index() const;
    std::uint32_t& slot_of(Name name) const;
    const types::Variant* find_indexed(Name name) const;

    friend class Arena;

    void grow();
    void append(Name name, types::Variant&& value);
    void name_next_value(Name name);
    void note_owner(std::size_t position);
    /// Trades blocks; each side keeps where it takes them from.
    void swap(Properties& other) noexcept;
    void release() noexcept;

    Name* names_ = nullptr;             ///< The start of the block.
    PropertyBlocks* blocks_ = nullptr;  ///< Null for the heap.
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;  ///< Even, which aligns the values.
    std::uint64_t owners_ = 0;    ///< Without an index, a bit for each position whose value may own memory.
};

}  // namespace dod::dom

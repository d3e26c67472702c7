/*
 * Holds an instance's names and values in one block, which is replaced rather than resized when it
 * fills or loses an entry. The entries that stay are moved into a new block in their old order,
 * the two are swapped, and the old block goes with the temporary. Small blocks are scanned and may
 * be recycled through the tree's store; larger ones end in a hash table and use the heap directly.
 * Capacity stays even throughout, which both alignment and the recycling lists depend on.
 */
#include "dod/properties.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>

namespace dod::dom {
namespace {

using types::Variant;

constexpr std::uint32_t kVacant = std::numeric_limits<std::uint32_t>::max();

static_assert(2 * sizeof(Name) % alignof(Variant) == 0);

/// At least half of the slots stay vacant.
std::size_t slots_for(std::size_t capacity) {
    // A power of two lets `slot_of` wrap with a mask, and the vacant slots end its probing.
    return std::bit_ceil(2 * capacity);
}

}  // namespace

PropertyBlocks::~PropertyBlocks() {
    for (const std::unique_ptr<Kept>& blocks : kept_) {
        // `release` destroyed the values before it handed the block over, so only raw memory is
        // left to free.
        if (blocks) std::ranges::for_each(*blocks, [](void* block) { operator delete(block); });
    }
}

void PropertyBlocks::keep(void* block, std::uint32_t capacity) {
    // Capacity 2 uses list 0, and capacity 64 uses list 31.
    std::unique_ptr<Kept>& blocks = kept_[capacity / 2 - 1];
    if (!blocks) blocks = std::make_unique<Kept>();
    blocks->push_back(block);
}

void* PropertyBlocks::take(std::uint32_t capacity) noexcept {
    Kept* blocks = kept_[capacity / 2 - 1].get();
    if (!blocks || blocks->empty()) return nullptr;
    void* block = blocks->back();
    blocks->pop_back();
    return block;
}

Properties::Properties(const Properties& other) {
    // `append` does not check for room, so the space must be there first.
    reserve(other.size());
    for (const auto& [name, value] : other) append(name, Variant(value));
}

bool Properties::assign(Name name, Variant&& value) {
    if (auto* stored = const_cast<Variant*>(find(name))) {
        const bool differs = *stored != value;
        *stored = std::move(value);
        // The new value may own memory where the old one did not. A bit left set from before only
        // costs a needless destructor call.
        note_owner(stored - values());
        return differs;
    }
    if (size_ == capacity_) grow();
    append(name, std::move(value));
    return true;
}

bool Properties::erase(Name name) {
    if (!find(name)) return false;
    Properties rest(blocks_);
    rest.reserve(capacity_);
    for (std::uint32_t position = 0; position < size_; ++position) {
        if (names_[position] != name) rest.append(names_[position], std::move(values()[position]));
    }
    swap(rest);
    return true;
}

void Properties::clear() noexcept {
    if (names_) release();
    names_ = nullptr;
    size_ = capacity_ = 0;
    owners_ = 0;
}

void Properties::reserve(std::size_t count) {
    if (count <= capacity_) return;
    Properties larger(blocks_);
    larger.capacity_ = static_cast<std::uint32_t>(count + count % 2);
    if (larger.is_indexed()) {
        larger.names_ = static_cast<Name*>(operator new(larger.capacity_ * (sizeof(Name) + sizeof(Variant)) +
                                                        slots_for(larger.capacity_) * sizeof(kVacant)));
        std::ranges::fill(larger.index(), kVacant);
    } else {
        void* kept = blocks_ ? blocks_->take(larger.capacity_) : nullptr;
        larger.names_ = static_cast<Name*>(
            kept ? kept : operator new(larger.capacity_ * (sizeof(Name) + sizeof(Variant))));
    }

    for (std::uint32_t position = 0; position < size_; ++position) {
        larger.append(names_[position], std::move(values()[position]));
    }
    swap(larger);
}

std::vector<Property> Properties::sorted() const {
    std::vector<Property> properties;
    properties.reserve(size());
    for (const auto& [name, value] : *this) properties.push_back({name, value});
    std::ranges::sort(properties, {}, [](const Property& property) { return property.name.text(); });
    return properties;
}

std::span<std::uint32_t> Properties::index() const {
    return {reinterpret_cast<std::uint32_t*>(values() + capacity_), slots_for(capacity_)};
}

// Gives the slot that holds the name's position, or the vacant one where it belongs, so lookup and
// insertion share the same probing.
std::uint32_t& Properties::slot_of(Name name) const {
    constexpr std::uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;
    const std::span slots = index();
    const std::size_t mask = slots.size() - 1;
    std::size_t at = (name.index() * kGoldenRatio >> 32) & mask;
    while (slots[at] != kVacant && names_[slots[at]] != name) at = (at + 1) & mask;
    return slots[at];
}

const Variant* Properties::find_indexed(Name name) const {
    const std::uint32_t position = slot_of(name);
    return position == kVacant ? nullptr : values() + position;
}

// Filled one by one from empty, the capacities run 4, 8, 12, 18, 28, 42, 64, 96; the last is the
// first with an index.
void Properties::grow() {
    // Doubling would waste too much of a tree's memory.
    reserve(size() + std::max<std::size_t>(4, size() / 2));
}

void Properties::append(Name name, Variant&& value) {
    // The value is built before `size_` rises, so a throw here leaves the count right.
    std::construct_at(values() + size_, std::move(value));
    name_next_value(name);
}

void Properties::name_next_value(Name name) {
    const std::uint32_t position = size_++;
    std::construct_at(names_ + position, name);
    note_owner(position);
    if (is_indexed()) slot_of(name) = position;
}

void Properties::note_owner(std::size_t position) {
    // An indexed block can hold more positions than there are bits, so `release` destroys all of
    // its values instead.
    if (!is_indexed()) owners_ |= std::uint64_t{values()[position].owns_memory()} << position;
}

void Properties::swap(Properties& other) noexcept {
    std::swap(names_, other.names_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(owners_, other.owners_);
}

void Properties::release() noexcept {
    if (is_indexed()) std::destroy_n(values(), size_);
    // Each round clears the lowest set bit: owners of binary 1010 destroy positions 1 and 3 and
    // leave the other values unread.
    for (std::uint64_t rest = owners_; rest != 0; rest &= rest - 1) {
        std::destroy_at(values() + std::countr_zero(rest));
    }
    if (blocks_ && !is_indexed()) {
        blocks_->keep(names_, capacity_);
    } else {
        operator delete(names_);
    }
}

}  // namespace dod::dom

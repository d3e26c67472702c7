#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace render::scene {

/// A number that no other list has had. Copying or moving gives both sides of the exchange a new one.
class Identity {
public:
    Identity() = default;
    Identity(const Identity&) {}
    Identity(Identity&& other) noexcept { other.renew(); }
    Identity& operator=(const Identity&) {
        renew();
        return *this;
    }
    Identity& operator=(Identity&& other) noexcept {
        renew();
        other.renew();
        return *this;
    }

    /// Takes a new number.
    void renew() noexcept { value_ = next(); }

    std::uint64_t value() const { return value_; }

private:
    static std::uint64_t next() noexcept;

    std::uint64_t value_ = next();
};

/// A list that remembers which of its items were edited, so that a renderer can keep what it has uploaded.
template <class Item>
class Tracked {
public:
    Tracked() = default;
    Tracked(std::vector<Item> items) : items_(std::move(items)) {}

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const Item& operator[](std::size_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Appends an item. The renderer then takes the whole list in again.
    void push_back(Item item) { items_.push_back(std::move(item)); }

    /// Makes room for that many items.
    void reserve(std::size_t count) { items_.reserve(count); }

    /// Removes every item.
    void clear() { *this = Tracked(); }

    /// An item to change before the next draw, which then uploads that item alone.
    Item& edit(std::size_t index) {
        // Past a quarter of the list, taking it in whole is as cheap as following the edits.
        const std::size_t kept = std::max<std::size_t>(items_.size() / 4, 2048);
        if (edits_.size() >= 2 * kept) {
            edits_.erase(edits_.begin(), edits_.begin() + static_cast<std::ptrdiff_t>(kept));
            forgotten_ += kept;
        }
        edits_.push_back(static_cast<std::uint32_t>(index));
        return items_[index];
    }

    /// Stays the same for as long as the list is only edited and appended to.
    std::uint64_t identity() const { return identity_.value(); }

    /// How many edits there have been.
    std::uint64_t revision() const { return forgotten_ + edits_.size(); }

    /// The indices edited after an earlier revision, or none when that is too long ago.
    std::optional<std::span<const std::uint32_t>> edits_since(std::uint64_t revision) const {
        if (revision < forgotten_) return std::nullopt;
        return std::span(edits_).subspan(revision - forgotten_);
    }

private:
    std::vector<Item> items_;
    std::vector<std::uint32_t> edits_;
    std::uint64_t forgotten_ = 0;
    Identity identity_;
};

}  // namespace render::scene

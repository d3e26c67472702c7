#include "dod/properties.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace dod::dom {
namespace {

constexpr std::size_t kLongestScan = 48;
constexpr std::uint32_t kVacant = std::numeric_limits<std::uint32_t>::max();

}  // namespace

bool Properties::assign(Name name, types::Variant&& value) {
    if (auto* stored = const_cast<types::Variant*>(find(name))) {
        const bool differs = *stored != value;
        *stored = std::move(value);
        return differs;
    }
    // Most of a tree's memory is here, so grow more gently than by doubling.
    if (items_.size() == items_.capacity()) reserve(size() + std::max<std::size_t>(4, size() / 2));
    items_.emplace_back(name, std::move(value));

    if (size() * 2 <= index_.size()) {
        index_[slot_of(name)] = static_cast<std::uint32_t>(size() - 1);
    } else if (size() > kLongestScan) {
        rebuild_index();
    }
    return true;
}

bool Properties::erase(Name name) {
    if (!find(name)) return false;
    items_.erase(std::ranges::find(items_, name, &Property::name));
    if (!index_.empty()) rebuild_index();
    return true;
}

std::vector<const Property*> Properties::sorted() const {
    std::vector<const Property*> properties;
    properties.reserve(size());
    for (const Property& property : items_) properties.push_back(&property);
    std::ranges::sort(properties, {}, [](const Property* property) { return property->name.text(); });
    return properties;
}

const types::Variant* Properties::find_indexed(Name name) const {
    const std::uint32_t position = index_[slot_of(name)];
    return position == kVacant ? nullptr : &items_[position].value;
}

std::size_t Properties::slot_of(Name name) const {
    constexpr std::uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = (name.index() * kGoldenRatio >> 32) & mask;
    while (index_[slot] != kVacant && items_[index_[slot]].name != name) slot = (slot + 1) & mask;
    return slot;
}

void Properties::rebuild_index() {
    index_.assign(std::bit_ceil(size() * 3), kVacant);
    for (std::uint32_t position = 0; position < size(); ++position) {
        index_[slot_of(items_[position].name)] = position;
    }
}

}  // namespace dod::dom

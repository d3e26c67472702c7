#include "dod/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace dod::dom {

namespace {

static_assert(std::is_trivially_copyable_v<Node>);
static_assert(sizeof(Node) == 32, "two nodes to a cache line");

std::size_t aligned(std::size_t offset, std::size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

// Where the records and the names start in a block of this capacity: each array follows the one before,
// aligned as it needs.
struct Layout {
    explicit Layout(std::size_t capacity)
        : records(aligned(capacity * sizeof(Node), alignof(Instance))),
          names(aligned(records + capacity * sizeof(Instance), alignof(std::string))),
          bytes(names + capacity * sizeof(std::string)) {}

    std::size_t records;
    std::size_t names;
    std::size_t bytes;
};

// A growing tree touches all of its block, and reads it by id in any order. Huge pages spare a fault for
// every 4 KiB of it, and most walks of the page tables; the kernel may ignore the hint.
void advise_huge_pages([[maybe_unused]] std::byte* block, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kHugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

}  // namespace

Arena::Arena(const Arena& other) : Arena() {
    reserve(other.size());
    for (Id id = 0; id < other.size(); ++id) {
        emplace_back() = other[id];
        names_[id] = other.names_[id];
    }
    if (size_ != 0) std::memcpy(nodes_, other.nodes_, size_ * sizeof(Node));
}

Arena::Arena(Arena&& other) noexcept {
    swap(other);
}

Arena& Arena::operator=(Arena other) noexcept {
    swap(other);
    return *this;
}

Arena::~Arena() {
    for (Instance& record : std::span(records_, size_)) {
        // Straight back to the heap, rather than by way of the blocks that go there next.
        record.properties.blocks_ = nullptr;
        std::destroy_at(&record);
    }
    std::destroy_n(names_, size_);
    operator delete(nodes_);
}

Instance& Arena::emplace_back() {
    if (size_ == capacity_) move_to(std::max<std::size_t>(16, 2 * capacity_));
    std::construct_at(nodes_ + size_);
    std::construct_at(names_ + size_);
    Instance* record = std::construct_at(records_ + size_++);
    record->properties.blocks_ = blocks_.get();
    return *record;
}

void Arena::reserve(std::size_t count) {
    // Never by less than half, or a run of small reservations would move the records each time.
    if (count > capacity_) move_to(std::max(count, size_ + size_ / 2));
}

void Arena::move_to(std::size_t capacity) {
    const Layout layout(capacity);
    auto* block = static_cast<std::byte*>(operator new(layout.bytes));
    advise_huge_pages(block, layout.bytes);
    auto* nodes = reinterpret_cast<Node*>(block);
    auto* records = reinterpret_cast<Instance*>(block + layout.records);
    auto* names = reinterpret_cast<std::string*>(block + layout.names);
    if (size_ != 0) std::memcpy(nodes, nodes_, size_ * sizeof(Node));
    for (std::size_t id = 0; id < size_; ++id) {
        std::construct_at(records + id, std::move(records_[id]));
        std::destroy_at(records_ + id);
        std::construct_at(names + id, std::move(names_[id]));
        std::destroy_at(names_ + id);
    }
    operator delete(nodes_);
    nodes_ = nodes;
    records_ = records;
    names_ = names;
    capacity_ = capacity;
}

void Arena::swap(Arena& other) noexcept {
    std::swap(nodes_, other.nodes_);
    std::swap(records_, other.records_);
    std::swap(names_, other.names_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(blocks_, other.blocks_);
}

}  // namespace dod::dom

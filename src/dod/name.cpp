/*
 * Keeps one process-wide table that gives each distinct text a number, so that a name is just that
 * number. Interning and lookup by text go through a map under a lock, while turning a number back
 * into text reads the pages directly. Indices are handed out without gaps and no entry is removed,
 * so a number keeps its text.
 */
#include "dod/name.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/fatal.h"

namespace dod {
namespace {

/// Texts lie in pages that never move, so whoever holds a name reads its text without the lock.
class NameTable {
public:
    // Takes index 0 for the empty text, which is what a default `Name` holds.
    NameTable() { intern(""); }

    std::uint32_t intern(std::string_view text) {
        const std::lock_guard lock(mutex_);
        if (const auto found = indices_.find(text); found != indices_.end()) return found->second;

        const auto index = static_cast<std::uint32_t>(indices_.size());
        if (index == kPageSize * kPageCount) base::fatal("too many names");
        auto& page = pages_[index / kPageSize];
        if (!page) page = std::make_unique<Page>();
        // The map's key must view this stored string and not the caller's text, which may be gone
        // after the call.
        const std::string& stored = (*page)[index % kPageSize] = text;
        indices_.emplace(stored, index);
        return index;
    }

    std::optional<std::uint32_t> find(std::string_view text) {
        const std::lock_guard lock(mutex_);
        const auto found = indices_.find(text);
        return found == indices_.end() ? std::nullopt : std::optional(found->second);
    }

    std::string_view text(std::uint32_t index) const {
        // Index 5000, for example, is slot 904 of page 1.
        return (*pages_[index / kPageSize])[index % kPageSize];
    }

private:
    static constexpr std::uint32_t kPageSize = 4096;
    static constexpr std::uint32_t kPageCount = 16384;
    using Page = std::array<std::string, kPageSize>;

    std::mutex mutex_;
    std::unordered_map<std::string_view, std::uint32_t> indices_;
    std::array<std::unique_ptr<Page>, kPageCount> pages_;
};

// Never destroyed: other threads may still use names while the process exits.
NameTable& table() {
    static NameTable& names = *new NameTable;
    return names;
}

}  // namespace

Name::Name(std::string_view text) : index_(table().intern(text)) {}

std::optional<Name> Name::find(std::string_view text) {
    const auto index = table().find(text);
    if (!index) return std::nullopt;
    Name name;
    name.index_ = *index;
    return name;
}

std::string_view Name::text() const {
    return table().text(index_);
}

}  // namespace dod

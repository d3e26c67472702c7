#include "dod/journal.h"

#include <atomic>

namespace dod::dom {
namespace {

// Each tree counts on from a start of its own, 2^40 changes after the start of the one before.
Revision fresh_start() {
    static std::atomic<Revision> trees = 0;
    return ++trees << 40;
}

}  // namespace

Journal::Journal() : revision_(fresh_start()) {}

std::optional<std::span<const Change>> Journal::since(Revision revision) const {
    if (revision > revision_ || revision_ - revision > changes_.size()) return std::nullopt;
    return std::span(changes_).last(revision_ - revision);
}

void Journal::forget_older_half() {
    changes_.erase(changes_.begin(), changes_.begin() + kRemembered);
}

}  // namespace dod::dom

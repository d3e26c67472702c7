#pragma once

#include <map>
#include <optional>
#include <vector>

#include "dod/binary/planes.h"
#include "dod/instance.h"
#include "dod/read_limits.h"

namespace dod::binary {

/// The instance that each referent of a file names.
class ReferentMap {
public:
    /// Replaces what the referent named before.
    void assign(Referent referent, Id id) {
        const auto index = static_cast<std::uint32_t>(referent);
        if (index >= kMaxInstances) {
            scattered_[referent] = id;
            return;
        }
        if (index >= counted_.size()) counted_.resize(index + 1, dom::kNoId);
        counted_[index] = id;
    }

    /// None for a referent that was never assigned.
    std::optional<Id> operator[](Referent referent) const {
        if (const auto index = static_cast<std::uint32_t>(referent); index < counted_.size()) {
            return counted_[index] == dom::kNoId ? std::nullopt : std::optional(counted_[index]);
        }
        const auto found = scattered_.find(referent);
        return found == scattered_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::vector<Id> counted_;           ///< Writers count up from 0.
    std::map<Referent, Id> scattered_;  ///< Not hashed, since a file could choose referents that collide.
};

}  // namespace dod::binary

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "dod/dom.h"

namespace script::runtime {

/// Counts the script references to InputObjects. Every input event makes one, so those that the engine is
/// done with must go as soon as no script holds them.
class InputObjects {
public:
    /// Counts a new userdata that names the object.
    void hold(dod::Id id) { ++held_[id].references; }

    /// Counts the end of one. It runs inside the garbage collector, and so leaves the tree alone.
    void release(dod::Id id);

    /// Destroys the object now, or detaches it and leaves it to `destroy_released` while a script holds it.
    void retire(dod::dom::Dom& dom, dod::Id id);

    /// Destroys the retired objects whose last reference has gone.
    void destroy_released(dod::dom::Dom& dom);

private:
    struct Held {
        std::uint32_t references = 0;
        bool retired = false;
    };

    std::unordered_map<dod::Id, Held> held_;
    std::vector<dod::Id> released_;
};

}  // namespace script::runtime

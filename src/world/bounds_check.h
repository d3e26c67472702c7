#pragma once

#include <cstddef>
#include <source_location>

#include "base/fatal.h"

namespace world {

/// Stops the program unless `index` is below `size`.
inline void check_index(std::size_t index, std::size_t size,
                        std::source_location where = std::source_location::current()) {
    if (index >= size) base::fatal("index out of range", where);
}

}  // namespace world

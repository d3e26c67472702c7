#pragma once

#include <optional>
#include <string>

#include "dod/dom.h"

namespace support {

/// What goes wrong when a tree that a reader made is written in both formats and read back; none when
/// nothing does. A binary writer that refuses the tree has answered, since its reader would refuse the file.
std::optional<std::string> rewriting_fault(const dod::dom::Dom& dom);

}  // namespace support

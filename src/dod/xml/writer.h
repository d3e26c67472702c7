#pragma once

#include "base/bytes.h"
#include "dod/dom.h"

namespace dod::xml {

/// All that the roots reach, as a document with one line for each property.
base::Bytes to_bytes(const dom::Dom& dom);

}  // namespace dod::xml

#pragma once

#include <string_view>

#include "base/bytes.h"
#include "dod/dom.h"

namespace dod::binary {

/// All that the roots reach, as an uncompressed binary file. The format has one column for each property of
/// a class, so instances that lack the property get a default, and the first value met fixes its type.
base::Bytes to_bytes(const dom::Dom& dom);

/// Appends an uncompressed chunk. The name has four bytes.
void chunk(base::Bytes& out, std::string_view name, base::ByteView payload);

}  // namespace dod::binary

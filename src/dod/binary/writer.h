#pragma once

#include <string_view>

#include "base/bytes.h"
#include "base/result.h"
#include "dod/dom.h"
#include "dod/error.h"

namespace dod::binary {

/// All that the roots reach, as an uncompressed binary file. The format has one column for each property of
/// a class, so instances that lack the property get a default, and the first value met fixes its type.
/// A tree whose file the reader would refuse, or read only in part, is refused (`dod/read_limits.h`).
base::Result<base::Bytes, Error> to_bytes(const dom::Dom& dom);

/// Appends an uncompressed chunk. The name has four bytes.
void chunk(base::Bytes& out, std::string_view name, base::ByteView payload);

}  // namespace dod::binary

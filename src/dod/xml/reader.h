#pragma once

#include <string_view>

#include "base/bytes.h"
#include "base/result.h"
#include "dod/dom.h"
#include "dod/error.h"

namespace dod::xml {

/// What follows the byte order mark, white space, declarations and comments at the start.
std::string_view strip_prolog(std::string_view document);

/// Whether the first tag after the prolog begins like that of a place.
bool is_xml(base::ByteView file);

/// Reads a document up to its first `ziduvo` end tag, giving ids in document order. Only malformed markup, a
/// missing `ziduvo` element or a place beyond `dod/read_limits.h` is an error.
base::Result<dom::Dom, Error> from_bytes(base::ByteView file);

}  // namespace dod::xml

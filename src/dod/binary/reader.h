#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/result.h"
#include "dod/dom.h"
#include "dod/error.h"

namespace dod::binary {

/// What a file held.
struct Loaded {
    dom::Dom dom;
    std::vector<std::string> warnings;  ///< One for each chunk that was skipped and each loop that was cut.
};

/// Whether the bytes begin with the magic of the binary format.
bool is_binary(base::ByteView file);

/// Reads a file. A damaged chunk is skipped with a warning; only a bad header, a chunk that runs past the end
/// or a place beyond `dod/read_limits.h` is an error.
base::Result<Loaded, Error> from_bytes_verbose(base::ByteView file);

/// `from_bytes_verbose` without the warnings.
base::Result<dom::Dom, Error> from_bytes(base::ByteView file);

}  // namespace dod::binary

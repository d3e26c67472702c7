#pragma once

#include <string_view>

#include "base/bytes.h"

namespace support {

/// A binary place whose three chunks do not decompress, and whose names would clear the screen (ESC [ 2 J),
/// forge a line of the client's own (CR LF w o) and clear it again through U+009B, the one-character CSI.
base::Bytes hostile_place();

/// What loading it puts on standard error: a line for each broken chunk, each name blanked.
inline constexpr std::string_view kHostilePlaceWarnings =
    "place:  [2J chunk: zstd chunk\n"
    "place:   wo chunk: lz4 chunk\n"
    "place:  2J chunk: lz4 chunk\n";

}  // namespace support

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace base {

/// Two lower-case hexadecimal digits for each byte.
std::string to_hex(ByteView bytes);

/// None unless the text is pairs of hexadecimal digits, of either case.
std::optional<Bytes> from_hex(std::string_view text);

/// Standard base64 with padding, on one line.
std::string to_base64(ByteView bytes);

/// Reads standard base64, passing over ASCII white space. None for anything else, missing padding included.
std::optional<Bytes> from_base64(std::string_view text);

}  // namespace base

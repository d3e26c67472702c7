#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/byte_reader.h"
#include "base/bytes.h"
#include "base/result.h"

namespace dod::binary {

/// Reads a 32-bit count and gives the bytes of that many items.
inline std::optional<base::ByteView> take_counted(base::ByteReader& reader, std::uint64_t item_size) {
    return reader.take(item_size * TRY_OR(std::nullopt, reader.read<std::uint32_t>()));
}

/// Reads a 32-bit length and gives that many bytes, valid UTF-8 or not.
inline std::optional<std::string_view> take_string(base::ByteReader& reader) {
    return take_counted(reader, 1).transform(base::as_text);
}

/// Appends a 32-bit count or length.
inline void append_count(base::Bytes& out, std::size_t count) {
    base::append_number<std::uint32_t>(out, static_cast<std::uint32_t>(count));
}

/// Appends what `take_string` reads.
inline void append_string(base::Bytes& out, std::string_view text) {
    append_count(out, text.size());
    base::append(out, text);
}

}  // namespace dod::binary

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "base/byte_reader.h"
#include "dod/binary/format.h"
#include "dod/binary/shared_strings.h"
#include "dod/types.h"

namespace dod::binary {

/// A column that has been checked whole. Each call decodes its next value, straight from the payload, and a
/// Ref comes out holding the file's referent.
using Column = std::move_only_function<types::Variant()>;

/// Whether the byte names a way to store values.
constexpr bool is_known(TypeCode code) {
    return code >= TypeCode::String && code <= TypeCode::SecurityCapabilities;
}

/// Passes over a column of `count` values of a known code; none when it is cut short or names a rotation that
/// does not exist. The column may be called `count` times, while the payload lives.
std::optional<Column> read_values(base::ByteReader& reader, TypeCode code, std::size_t count,
                                  const std::shared_ptr<SharedStringTable>& shared_strings);

}  // namespace dod::binary

#pragma once

#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "dod/binary/format.h"
#include "dod/binary/planes.h"
#include "dod/binary/shared_strings.h"
#include "dod/types.h"

namespace dod::binary {

/// What values need to know of the file that they go into.
struct FileTables {
    std::span<const Referent> referents;  ///< By id; `kNoReferent` for an instance that is not written.
    SharedStringPool& shared_strings;
};

/// What is written for an instance that lacks a property which others of its class have.
types::Variant default_value(TypeCode code);

/// No value of a column takes more bytes than this, where the code gives all its values one size or a few.
inline constexpr std::uint64_t kWidestFixedValue = 64;

/// The bytes that `write_values` appends for the value in a column of that code: exactly, for the codes
/// whose values have a length of their own (texts, sequences, fonts), and at most `kWidestFixedValue` for
/// any other.
std::uint64_t value_bytes(TypeCode code, const types::Variant& value);

/// Appends a column under the code of some kind. A value of a related kind is converted, and one of any
/// other kind is written as the column's zero.
void write_values(base::Bytes& out, std::span<const types::Variant* const> values, TypeCode code,
                  const FileTables& tables);

}  // namespace dod::binary

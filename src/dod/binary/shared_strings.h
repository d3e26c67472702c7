#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "dod/types.h"

namespace dod::binary {

/// The entries of an SSTR chunk. Each becomes a value when it is first used, and all its uses share that one.
class SharedStringTable {
public:
    /// None when the payload is cut short. The table keeps views of it.
    static std::optional<SharedStringTable> read(base::ByteView payload);

    /// An index past the end gives an empty hash and content.
    types::Variant at(std::uint32_t index);

private:
    std::vector<base::ByteView> entries_;
    std::map<std::uint32_t, types::Variant> used_;
    types::Variant empty_ = types::SharedString{};
};

/// Gathers the SSTR chunk of a file that is being written, with each distinct value in it once.
class SharedStringPool {
public:
    /// The index that a column stores for the value, which must outlive the pool.
    std::uint32_t add(const types::SharedString& value);

    bool empty() const { return by_content_.empty(); }

    /// What `SharedStringTable::read` reads.
    base::Bytes payload() const;

private:
    std::unordered_map<const types::SharedString*, std::uint32_t> by_address_;
    std::map<std::pair<std::string_view, std::string_view>, std::uint32_t> by_content_;
    base::Bytes entries_;
};

}  // namespace dod::binary

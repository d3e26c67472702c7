#pragma once

#include <cstddef>
#include <cstdint>

#include "base/result.h"
#include "dod/error.h"

namespace dod {

/// How much of something one read of a place may still make. A few compressed kilobytes can ask for
/// gigabytes, so the readers spend before they allocate.
class Allowance {
public:
    explicit Allowance(std::uint64_t amount) : left_(amount) {}

    /// Fails with the error that ends the whole read when less than `amount` is left.
    base::Result<void, Error> spend(std::uint64_t amount) {
        if (amount > left_) return base::fail(Error::too_large());
        left_ -= amount;
        return {};
    }

private:
    std::uint64_t left_;
};

/// The limits of one read. The binary writer keeps to the two counts as well; it compresses nothing, so the
/// limit of decompressed bytes does not bear on what it writes.
inline constexpr std::uint32_t kMaxInstances = 1'048'576;
inline constexpr std::uint32_t kMaxValues = 16'777'216;
inline constexpr std::uint32_t kMaxDecompressedBytes = 268'435'456;

/// The most bytes of a class or property name in a binary file; the reader skips a chunk with a longer one.
inline constexpr std::size_t kLongestName = 255;

}  // namespace dod

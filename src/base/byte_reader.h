#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "base/bytes.h"

namespace base {

/// Reads fields from bytes that came from outside. A read past the end gives none and does not move on.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    /// The next number, little-endian unless told otherwise.
    template <Scalar T, std::endian Order = std::endian::little>
    std::optional<T> read() {
        const auto bytes = take(sizeof(T));
        if (!bytes) return std::nullopt;
        return load<T, Order>(bytes->data());
    }

    /// The next `size` bytes. The view lives as long as the input.
    std::optional<ByteView> take(std::uint64_t size) {
        if (size > rest_.size()) return std::nullopt;
        const ByteView taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    /// Whether `count` items of `item_size` bytes (not 0) remain. Ask before reserving room for them.
    bool holds(std::uint64_t count, std::uint64_t item_size) const {
        return count <= rest_.size() / item_size;
    }

    /// What has not been read yet.
    ByteView rest() const { return rest_; }
    std::size_t remaining() const { return rest_.size(); }
    bool empty() const { return rest_.empty(); }

private:
    ByteView rest_;
};

}  // namespace base

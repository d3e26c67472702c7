#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/bytes.h"

namespace net {

/// Bytes, first in and first out. Taking from the front only moves an offset.
class ByteQueue {
public:
    /// How many bytes are waiting.
    std::size_t size() const { return end_ - begin_; }

    /// Whether no byte is waiting.
    bool empty() const { return begin_ == end_; }

    /// The waiting bytes. They stay where they are, even once dropped, until something is added.
    std::span<std::uint8_t> bytes() { return std::span(storage_).subspan(begin_, size()); }

    /// Adds bytes, which must lie outside the queue, at the back.
    void push(base::ByteView bytes);

    /// Room for `count` bytes at the back, of which `commit` then keeps the first few.
    std::span<std::uint8_t> prepare(std::size_t count);

    /// Keeps the first `count` bytes of the prepared room.
    void commit(std::size_t count) { end_ += count; }

    /// Drops `count` of the waiting bytes from the front.
    void drop(std::size_t count) { begin_ += count; }

    /// Moves as many bytes as fit to `into` and returns their number.
    std::size_t pop(std::span<std::uint8_t> into);

private:
    base::Bytes storage_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

/// Messages of up to 65,535 bytes, first in and first out, all in one buffer.
class MessageQueue {
public:
    /// Whether no message is waiting.
    bool empty() const { return bytes_.empty(); }

    /// Adds a message, which may be empty.
    void push(base::ByteView message);

    /// Takes the oldest message. The view lasts until the next `push`.
    std::optional<base::ByteView> pop();

private:
    ByteQueue bytes_;
};

}  // namespace net

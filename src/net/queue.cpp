#include "net/queue.h"

#include <algorithm>
#include <cstring>

namespace net {
namespace {

// An empty queue lets go of more than this, so that one huge record does not pin its memory for good.
constexpr std::size_t kKeptCapacity = 1 << 20;

}  // namespace

void ByteQueue::push(base::ByteView bytes) {
    std::ranges::copy(bytes, prepare(bytes.size()).begin());
    commit(bytes.size());
}

std::span<std::uint8_t> ByteQueue::prepare(std::size_t count) {
    if (empty()) {
        begin_ = end_ = 0;
        if (storage_.size() > kKeptCapacity) storage_ = base::Bytes();
    }
    // Sliding only when it frees as much as it moves keeps the cost for each byte constant.
    if (storage_.size() - end_ < count && begin_ > 0 && begin_ >= size()) {
        std::memmove(storage_.data(), storage_.data() + begin_, size());
        end_ = size();
        begin_ = 0;
    }
    if (storage_.size() - end_ < count) storage_.resize(end_ + count);
    return std::span(storage_).subspan(end_, count);
}

std::size_t ByteQueue::pop(std::span<std::uint8_t> into) {
    const std::size_t count = std::min(into.size(), size());
    std::ranges::copy(bytes().first(count), into.begin());
    drop(count);
    return count;
}

void MessageQueue::push(base::ByteView message) {
    const auto length = static_cast<std::uint16_t>(message.size());
    const auto room = bytes_.prepare(sizeof length + length);
    std::memcpy(room.data(), &length, sizeof length);
    std::ranges::copy(message.first(length), room.begin() + sizeof length);
    bytes_.commit(room.size());
}

std::optional<base::ByteView> MessageQueue::pop() {
    if (empty()) return std::nullopt;
    std::uint16_t length = 0;
    const auto waiting = bytes_.bytes();
    std::memcpy(&length, waiting.data(), sizeof length);
    bytes_.drop(sizeof length + length);
    return waiting.subspan(sizeof length, length);
}

}  // namespace net

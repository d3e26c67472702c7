#pragma once

#include "net/queue.h"
#include "net/stream.h"

namespace support {

/// A stream that reads from one queue and writes to another, and never waits.
class MemoryStream : public net::Stream {
public:
    /// The queues must outlive the stream; they may be the same one.
    MemoryStream(net::ByteQueue& incoming, net::ByteQueue& outgoing)
        : incoming_(incoming), outgoing_(outgoing) {}

    net::IoResult<std::size_t> read(std::span<std::uint8_t> into) override {
        if (incoming_.empty()) return base::fail(net::would_block());
        return incoming_.pop(into);
    }

    net::IoResult<void> write(base::ByteView bytes) override {
        outgoing_.push(bytes);
        return {};
    }

    net::IoResult<void> flush() override { return {}; }
    void hurry(net::Clock::duration) override {}
    net::Waker waker() override {
        return [] {};
    }
    bool settle(net::Clock::duration) override { return true; }

private:
    net::ByteQueue& incoming_;
    net::ByteQueue& outgoing_;
};

}  // namespace support

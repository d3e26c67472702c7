#pragma once

#include <condition_variable>
#include <mutex>

#include "base/bytes.h"
#include "net/queue.h"
#include "net/stream.h"

namespace net::udp {

/// Carries one peer's datagrams from the socket thread to the thread that serves the peer.
class Mailbox {
public:
    /// Adds a datagram.
    void post(base::ByteView datagram);

    /// Says that nothing more will be posted.
    void close();

    /// Ends the present or the next wait of `collect`.
    void wake();

    /// Waits for datagrams, for `wait` at most, and swaps all of them into the empty `batch`. False once the
    /// mailbox is closed and empty.
    bool collect(MessageQueue& batch, Clock::duration wait);

private:
    template <class Change>
    void change(Change apply);

    std::mutex mutex_;
    std::condition_variable changed_;
    MessageQueue waiting_;
    bool closed_ = false;
    bool woken_ = false;
};

}  // namespace net::udp

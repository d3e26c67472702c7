/*
 * Passes datagrams between threads under one mutex: changes are made under the lock and signalled
 * after it, and `collect` swaps out the whole queue at once.
 */
#include "net/mailbox.h"

#include <utility>

namespace net::udp {

template <class Change>
void Mailbox::change(Change apply) {
    {
        const std::lock_guard lock(mutex_);
        apply();
    }
    changed_.notify_one();
}

void Mailbox::post(base::ByteView datagram) {
    change([&] { waiting_.push(datagram); });
}

void Mailbox::close() {
    change([&] { closed_ = true; });
}

void Mailbox::wake() {
    change([&] { woken_ = true; });
}

bool Mailbox::collect(MessageQueue& batch, Clock::duration wait) {
    std::unique_lock lock(mutex_);
    if (wait > Clock::duration::zero()) {
        changed_.wait_for(lock, wait, [this] { return closed_ || woken_ || !waiting_.empty(); });
    }
    if (waiting_.empty()) {
        // Cleared only when nothing is waiting, so a wake that arrives along with datagrams also
        // ends the next wait.
        woken_ = false;
        return !closed_;
    }
    std::swap(batch, waiting_);
    return true;
}

}  // namespace net::udp

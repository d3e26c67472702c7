#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "base/channel.h"
#include "client/link/messages.h"
#include "net/frame.h"
#include "render/content/resolver.h"

namespace client::connection {

/// The frame loop's end of a joined server's connection. One thread serves the connection all the time, and a
/// second downloads and converts what came, so that neither the server nor a frame waits for that.
class Link {
public:
    /// How long closing waits for the server to take the last packets.
    static constexpr std::chrono::seconds kLongestFarewell{1};

    /// Starts the threads on a connection whose join packet has gone out.
    Link(net::frame::Connection connection, std::optional<render::content::Resolver> resolver);

    /// Sends what is queued, cancels any download and joins the threads.
    ~Link();

    /// Queues a packet, which leaves at once. After the link has ended it is dropped.
    void send(net::packet::ClientPacket packet);

    /// The messages that are ready now, in the order of their packets. Never waits.
    std::deque<FromServer> take_messages() { return messages_.take_all(); }

private:
    void serve(net::frame::Connection connection);
    base::Result<void> talk(net::frame::Connection& connection);
    void convert(std::optional<render::content::Resolver> resolver);
    base::Result<void> convert_arrivals(std::optional<render::content::Resolver> resolver);
    void hang_up();

    base::Channel<net::packet::ClientPacket> outgoing_;
    base::Channel<net::packet::ServerPacket> arrivals_;
    base::Channel<FromServer> messages_;
    // How many of the arrivals are bodies; all but the last are out of date.
    std::atomic<std::size_t> bodies_waiting_ = 0;
    // Why the connection ended; written before `arrivals_` is closed.
    base::Result<void> ending_;
    std::atomic<net::Clock::time_point> farewell_ends_;
    net::Waker wake_;
    std::stop_source give_up_on_writing_;
    std::stop_source stop_converting_;
    std::future<void> serving_;
    std::jthread converting_;
};

}  // namespace client::connection

/*
 * Runs a joined connection on two threads linked by channels. `serve` reads packets into
 * `arrivals_` and writes what `send` queued in `outgoing_`; `convert` takes the arrivals, turns
 * them into messages and puts these in `messages_` for the frame loop. Shutdown travels the same
 * way: closing `outgoing_` ends the serving thread, which closes `arrivals_`, which ends the
 * converting one. Unless the link is being destroyed, a failure on either thread ends up as a
 * `Dropped`, the last message.
 */
#include "client/link/link.h"

#include <exception>
#include <utility>

#include "base/fatal.h"
#include "client/link/converter.h"

namespace client::connection {
namespace {

namespace sent = net::packet::to_client;
using render::content::Resolver;

// The top of a thread: whatever is thrown becomes the reason why the link ended.
base::Result<void> catching(const auto& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        return base::fail(error.what());
    } catch (const base::FatalError& error) {
        return base::fail(error.message);
    }
}

}  // namespace

Link::Link(net::frame::Connection connection, std::optional<Resolver> resolver)
    : wake_(connection.stream().waker()) {
    connection.stream().hurry();
    connection.stream().abandon_writes_on(give_up_on_writing_.get_token());
    serving_ = std::async(std::launch::async, &Link::serve, this, std::move(connection));
    try {
        converting_ = std::jthread(&Link::convert, this, std::move(resolver));
    } catch (...) {
        // The future's destructor waits for the serving thread, which would go on talking unless
        // it were hung up first.
        hang_up();
        throw;
    }
}

Link::~Link() {
    stop_converting_.request_stop();
    hang_up();
    serving_.wait_for(kLongestFarewell);
    // The members' destructors join both threads, so a write still stuck after the farewell has to
    // be aborted.
    give_up_on_writing_.request_stop();
}

void Link::send(net::packet::ClientPacket packet) {
    if (outgoing_.send(std::move(packet))) wake_();
}

void Link::hang_up() {
    // Set before the close, since `talk` reads it once the queue is finished.
    farewell_ends_ = net::Clock::now() + kLongestFarewell;
    outgoing_.close();
    wake_();
}

void Link::serve(net::frame::Connection connection) {
    ending_ = catching([&] { return talk(connection); });
    outgoing_.close();
    arrivals_.close();
}

base::Result<void> Link::talk(net::frame::Connection& connection) {
    while (!outgoing_.finished()) {
        auto arrival = connection.read_server();
        if (!arrival) return base::fail(arrival.error().text());
        if (auto& packet = *arrival) {
            const bool is_last = std::holds_alternative<sent::Rejected>(*packet);
            // Counted before it is queued, or the converter could take it first and count below
            // zero.
            if (std::holds_alternative<sent::Bodies>(*packet)) ++bodies_waiting_;
            arrivals_.send(*std::move(packet));
            if (is_last) return {};
        }
        while (const auto packet = outgoing_.try_receive()) {
            if (!connection.send_client(*packet)) return base::fail("the link closed");
        }
    }
    connection.stream().settle(farewell_ends_.load() - net::Clock::now());
    return {};
}

void Link::convert(std::optional<Resolver> resolver) {
    const auto outcome = catching([&] { return convert_arrivals(std::move(resolver)); });
    if (outcome) return;
    hang_up();
    messages_.send(message::Dropped{outcome.error()});
}

base::Result<void> Link::convert_arrivals(std::optional<Resolver> resolver) {
    const auto deliver = [this](FromServer message) { messages_.send(std::move(message)); };
    Converter converter(std::move(resolver), deliver, stop_converting_.get_token());
    while (auto packet = arrivals_.receive()) {
        if (stop_converting_.stop_requested()) return {};
        // With three bodies waiting the count falls to 2, 1 and 0, and only the third is
        // converted.
        if (std::holds_alternative<sent::Bodies>(*packet) && --bodies_waiting_ > 0) continue;
        converter.convert(*std::move(packet));
    }
    return ending_;
}

}  // namespace client::connection

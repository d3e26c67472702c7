/*
 * Accepts connections on one thread and serves each in a task of its own. There a RequestReader
 * cuts one request after another out of the stream, the handler answers it, and the answer is
 * written before the next request is looked at. The handler may therefore run on several threads
 * at once and has to allow for that. A stop request ends the accepting loop and wakes the tasks,
 * and the server's destructor waits for them.
 */
#include "local/http_server.h"

#include <array>
#include <future>
#include <list>

#include <fmt/format.h>

#include "base/fatal.h"
#include "base/number_text.h"
#include "base/text.h"

namespace local {
namespace {

// Limits the unread text of a connection to 16,777,216 bytes, counting the head, the body and
// whatever has arrived behind them. Beyond that the connection ends without an answer.
constexpr std::size_t kMaxRequest = 16 << 20;

net::tcp::TcpListener listen_on_loopback() {
    auto listener = net::tcp::TcpListener::bind("127.0.0.1:0");
    if (!listener) base::fatal("could not listen on loopback: " + listener.error().text);
    return std::move(*listener);
}

// Splitting at '\n' leaves a '\r' on each line but the last: trim takes it off the header values,
// and on the first line it clings to the version, which is not used. "GET /a HTTP/1.1" gives the
// three words that are required. One header line without a colon spoils the whole head.
std::optional<HttpRequest> parse_head(std::string_view head) {
    const auto lines = base::split(head, '\n');
    const auto words = base::split(lines.front(), ' ');
    if (words.size() != 3) return std::nullopt;
    HttpRequest request{.method = std::string(words[0]), .target = std::string(words[1])};
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const auto [name, value] = TRY_OR(std::nullopt, base::split_once(line, ":"));
        request.headers.emplace_back(name, base::trim(value));
    }
    return request;
}

std::string format_response(const HttpResponse& response) {
    // The reason phrase is left empty, but the space before it has to stay. A body of 5 bytes that
    // is cut short is announced as 6, so the client waits for a byte that never comes.
    std::string text = fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\n", response.status,
                                   response.body.size() + (response.cut_short ? 1 : 0));
    for (const auto& [name, value] : response.headers) text += fmt::format("{}: {}\r\n", name, value);
    return text + "\r\n" + response.body;
}

// Reads the requests of one connection.
class RequestReader {
public:
    RequestReader(net::Stream& stream, std::stop_token stop) : stream_(stream), stop_(std::move(stop)) {}

    // None when the client has gone or talks nonsense, or the server stops.
    std::optional<HttpRequest> next() {
        constexpr std::string_view kEndOfHead = "\r\n\r\n";
        // The text may already hold the next request, sent along with the last one, and then
        // nothing is read.
        while (!unread_.contains(kEndOfHead)) {
            if (!read_more()) return std::nullopt;
        }
        const std::size_t head_size = unread_.find(kEndOfHead);
        HttpRequest request =
            TRY_OR(std::nullopt, parse_head(std::string_view(unread_).substr(0, head_size)));
        // Only now may the head go, because parse_head worked on a view of this text; the request
        // holds copies.
        unread_.erase(0, head_size + kEndOfHead.size());

        // Without this header the body counts as empty. A value that is not a number ends the
        // connection.
        const std::string announced = request.header("Content-Length").value_or("0");
        const std::size_t body_size = TRY_OR(std::nullopt, base::parse_integer<std::size_t>(announced));
        while (unread_.size() < body_size) {
            if (!read_more()) return std::nullopt;
        }
        request.body = unread_.substr(0, body_size);
        unread_.erase(0, body_size);
        return request;
    }

private:
    // True means that it is worth trying again, even if nothing has come yet. It is false when the
    // client has closed, the read has failed, the limit is passed, or a stop is requested while
    // the stream is idle.
    bool read_more() {
        std::array<std::uint8_t, 16 << 10> buffer;
        const auto size = stream_.read(buffer);
        if (!size) return size.error().is_idle() && !stop_.stop_requested();
        unread_ += base::as_text(std::span(buffer).first(*size));
        return *size > 0 && unread_.size() <= kMaxRequest;
    }

    net::Stream& stream_;
    std::stop_token stop_;
    // What has arrived but belongs to no request handed out so far.
    std::string unread_;
};

}  // namespace

std::optional<std::string> HttpRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (base::equal_ignoring_case(key, name)) return value;
    }
    return std::nullopt;
}

std::string_view HttpRequest::path() const {
    // Without a '?' find() answers npos, and substr then takes the whole target.
    return std::string_view(target).substr(0, target.find('?'));
}

// For "/a?x=1&y=2" the key "y" gives "2". The first match counts, and a field without '=' is
// passed over.
std::optional<std::string> HttpRequest::query(std::string_view key) const {
    const std::string_view fields = TRY_OR(std::nullopt, base::split_once(target, "?")).second;
    for (const std::string_view field : base::split(fields, '&')) {
        const auto sides = base::split_once(field, "=");
        if (sides && sides->first == key) return std::string(sides->second);
    }
    return std::nullopt;
}

HttpResponse HttpResponse::redirect(std::string address, int status) {
    return {.status = status, .headers = {{"Location", std::move(address)}}};
}

// The thread comes last, here and among the members, so it starts when all the others are ready
// and is joined before they go. bind_front leaves the jthread's stop token as the one argument
// still to be filled in.
HttpServer::HttpServer(Handler handler, std::optional<Certificate> certificate)
    : handler_(std::move(handler)),
      certificate_(std::move(certificate)),
      listener_(listen_on_loopback()),
      address_(listener_.local_addr().value().text()),
      thread_(std::bind_front(&HttpServer::accept_clients, this)) {}

void HttpServer::accept_clients(std::stop_token stop) {
    // A future from std::async waits for its task when it is destroyed, so leaving this function
    // waits for every client still being served.
    std::list<std::future<void>> clients;
    while (!stop.stop_requested()) {
        std::unique_ptr<net::Stream> stream = listener_.try_accept(net::kPassTime);
        if (!stream) continue;
        ++connections_;
        // Drops the finished tasks, asking each without waiting, so that the list does not grow
        // with every connection ever made.
        clients.remove_if([](const auto& client) {
            return client.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        clients.push_back(std::async(std::launch::async, &HttpServer::serve, this, std::move(stream), stop));
    }
}

void HttpServer::serve(std::unique_ptr<net::Stream> stream, std::stop_token stop) const {
    // Done in the client's own task, so a slow handshake does not hold up other clients.
    if (certificate_) stream = certificate_->secure(std::move(stream));
    stream->hurry(std::chrono::minutes(1));
    // Wakes a read that is waiting when the stop comes. As a local it goes before the stream,
    // whose waker it holds.
    const std::stop_callback wake(stop, stream->waker());
    RequestReader reader(*stream, stop);
    while (const auto request = reader.next()) {
        const HttpResponse response = handler_(*request);
        if (!stream->write(base::as_bytes(format_response(response))) || !stream->flush()) return;
        // Leaving destroys the stream, which is the promised hang-up.
        if (response.cut_short) return;
    }
}

}  // namespace local

/*
 * Sends a request and follows its redirects, one hop at a time. For every hop `send` has `aim` ask
 * for headers and check the address, then `exchange` borrows a `Line`, runs the transfer on it and
 * puts it back. The idle lines are the state that threads share, and `mutex_` guards them.
 */
#include "platform/http.h"

#include <algorithm>

namespace platform::http {
namespace {

constexpr int kMostRedirects = 5;

std::unexpected<Error> refuse(std::string reason) {
    return base::fail(Error{Error::Kind::Refused, std::move(reason)});
}

// Tabs are dropped from a copy before the check, so they cannot fail a value; a name gets no such
// allowance.
bool is_sendable(const Header& header) {
    std::string value = header.value;
    std::erase(value, '\t');
    return !has_control(header.name) && !has_control(value);
}

// Points `hop` at an address, with the headers that the request has for it.
base::Result<void, Error> aim(Hop& hop, const Request& request, std::string_view address) {
    // The headers are asked for anew at each address and replace the last hop's, so what was meant
    // for one host is not carried to the next by a redirect.
    auto headers = request.before_hop ? request.before_hop(address) : Headers();
    if (!headers) return refuse(std::move(headers.error()));
    const auto url = Url::split(address);
    if (!url || !url->is_sound()) return refuse(not_a_web_address(address));

    hop.url = *url;
    hop.headers = std::move(*headers);
    if (hop.payload && hop.payload->content_type) {
        hop.headers.insert(hop.headers.begin(), {"Content-Type", std::string(*hop.payload->content_type)});
    }
    // Checked last, so that the content type added above is covered too.
    if (!std::ranges::all_of(hop.headers, is_sendable)) return refuse("a header holds a control character");
    return {};
}

// After 301, 302 or 303 the next hop is a GET without the payload; 307 and 308 repeat the request
// as it was.
bool turns_into_get(int status) {
    return status >= 301 && status <= 303;
}

bool is_redirect(const Answer& answer) {
    const int status = answer.response.status;
    return !answer.redirect.empty() && (turns_into_get(status) || status == 307 || status == 308);
}

}  // namespace

base::Result<Response, Error> Client::send(const Request& request) {
    // The deadline is set once, so redirects share the time limit instead of starting it again.
    Hop hop{.payload = request.payload,
            .deadline = std::chrono::steady_clock::now() + settings_.time_limit,
            .stop = request.stop};
    std::string address(request.address);
    // Counting from 0 to 5 allows six hops, which is the first address and five redirects. A sixth
    // redirect falls out of the loop into the error.
    for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
        TRY(aim(hop, request, address));
        Answer answer = TRY(exchange(hop));
        // This must come before the response is moved out and before `address` is overwritten.
        if (request.after_hop) request.after_hop(address, answer.response);
        if (!is_redirect(answer)) return std::move(answer.response);
        if (turns_into_get(answer.response.status)) hop.payload.reset();
        address = std::move(answer.redirect);
    }
    return base::fail(Error{Error::Kind::Transport, "too many redirects"});
}

base::Result<Answer, Error> Client::exchange(const Hop& hop) {
    // The lock is held just to take and return a line, not during the transfer, so other threads
    // can send meanwhile. A line goes back after a failed hop too.
    Line line = take_line();
    auto answer = line.exchange(hop, settings_);
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(line));
    return answer;
}

Line Client::take_line() {
    const std::lock_guard lock(mutex_);
    // With no idle line a new one is made, so there come to be as many lines as requests that ran
    // at the same time.
    if (idle_.empty()) return Line();
    // The line that was used last is the likeliest to have the right connection open.
    Line line = std::move(idle_.back());
    idle_.pop_back();
    return line;
}

}  // namespace platform::http

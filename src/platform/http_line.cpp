/*
 * Carries out one HTTP hop with libcurl. A `Line` owns a curl multi handle, which keeps
 * connections between hops, and `exchange` runs a short-lived `Transfer` on it. The transfer sets
 * its options, drives curl until the hop is done, stopped or failed, and collects headers and body
 * through callbacks. `outcome` then turns curl's code, the status and the flags set on the way
 * into an `Answer` or an `Error`.
 */
#include "platform/http_line.h"

#include <algorithm>
#include <new>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/text.h"

namespace platform::http {
namespace {

using Kind = Error::Kind;

// This is 262144 bytes, counted over all header lines of a transfer, including those of interim
// answers.
constexpr std::size_t kMaxHeaderBytes = 256 << 10;

template <class T>
T* allocated(T* pointer) {
    if (!pointer) throw std::bad_alloc();
    return pointer;
}

CURLM* new_multi() {
    // A static local is initialized once even if several threads arrive together, so curl's global
    // set-up runs a single time, before the first handle is made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return allocated(curl_multi_init());
}

class TextList {
public:
    // Appending copies the text and returns the list's head. The head is new just for the first
    // entry, so later calls leave the owner as it is.
    void add(const std::string& text) {
        curl_slist* head = allocated(curl_slist_append(list_.get(), text.c_str()));
        if (!list_) list_.reset(head);
    }

    curl_slist* get() const { return list_.get(); }

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list_{nullptr, curl_slist_free_all};
};

// One hop, from its options to its answer.
class Transfer {
public:
    Transfer(CURLM* multi, const Hop& hop, const Settings& settings)
        : multi_(multi), hop_(hop), settings_(settings), easy_(allocated(curl_easy_init())) {}

    // curl wants the handle out of the multi handle before it is cleaned up. The lists and the
    // error buffer that it points to are members, so they outlive this body.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    base::Result<Answer, Error> run() {
        describe_request();
        describe_connection();
        describe_trust();
        listen();
        return outcome(setup_ == CURLE_OK ? perform() : setup_);
    }

private:
    // The first option that fails sticks and the rest are skipped; `run` then passes that code to
    // `outcome` without starting a transfer.
    void set(CURLoption option, auto value) {
        if (setup_ == CURLE_OK) setup_ = curl_easy_setopt(easy_, option, value);
    }

    // `T` must be the exact type that curl writes for `info`, such as `long` for the response
    // code, since curl sees just an untyped pointer.
    template <class T>
    T get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(easy_, info, &value);
        return value;
    }

    void describe_request() {
        set(CURLOPT_URL, hop_.url.for_request().c_str());
        set(CURLOPT_USERAGENT, settings_.user_agent.c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        // To curl, "Name;" is a header without a value, and "Name:" takes one of its own away.
        for (const auto& [name, value] : hop_.headers) {
            // A header "X-Note" with a blank value becomes "X-Note;", and one with the value "a"
            // becomes "X-Note: a".
            headers_.add(base::trim(value).empty() ? name + ";" : name + ": " + value);
        }
        // curl does not copy the body, so the payload's view must last until the transfer ends.
        // The size is given explicitly because the body may hold zero bytes. An empty body still
        // needs a non-null pointer, or curl would ask a read callback for the data.
        if (hop_.payload) {
            const std::string_view body = hop_.payload->body;
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            set(CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
            // These two lines take away the form content type that curl would add to a POST, and
            // the "Expect" header that can make it wait for a go-ahead. A content type among the
            // hop's own headers is still sent.
            headers_.add("Content-Type:");
            headers_.add("Expect:");
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void describe_connection() {
        // To curl a timeout of 0 means no limit, so the rest is rounded up and kept at 1 or more:
        // 0.3 ms left gives 1, and so does a deadline that has passed.
        const auto left = hop_.deadline - std::chrono::steady_clock::now();
        set(CURLOPT_TIMEOUT_MS,
            std::max<long>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 1));
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, ending a transfer waits for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);

        const std::string& route = settings_.network.route;
        // The empty host and port before the route match every connection: "localhost:8080"
        // becomes "::localhost:8080". The URL, and with it the host name that a certificate is
        // checked against, stays as it was.
        if (!route.empty()) route_.add("::" + route);
        set(CURLOPT_CONNECT_TO, route_.get());
        // What is sent in the clear because it stays on this machine must not leave it through a proxy.
        if (!route.empty() || hop_.url.is_loopback()) set(CURLOPT_PROXY, "");
    }

    void describe_trust() {
        set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
        // The blob wants a pointer to mutable data, hence the local copy. curl makes its own copy
        // too, so both may go out of scope here.
        std::string trusted = settings_.network.trusted_certificates;
        if (!trusted.empty()) {
            curl_blob blob{trusted.data(), trusted.size(), CURL_BLOB_COPY};
            set(CURLOPT_CAINFO_BLOB, &blob);
        }
        // The system's bundle holds what its folder does, and only a bundle alone is parsed once and kept.
        if (get<const char*>(CURLINFO_CAINFO)) set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    void listen() {
        set(CURLOPT_HEADERFUNCTION, &callback<&Transfer::take_header>);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &callback<&Transfer::take_body>);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        set(CURLOPT_ERRORBUFFER, detail_);
    }

    // An exception must not unwind through curl's frames.
    template <bool (Transfer::*take)(std::string_view)>
    static std::size_t callback(char* bytes, std::size_t, std::size_t size, void* self) {
        try {
            // curl passes 1 as the second argument, so the third is the length in bytes. An answer
            // other than that length makes curl end the transfer.
            return (static_cast<Transfer*>(self)->*take)({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
        } catch (const std::bad_alloc&) {
            return CURL_WRITEFUNC_ERROR;
        }
    }

    bool take_header(std::string_view line) {
        header_bytes_ += line.size();
        if (line.starts_with("HTTP/")) {
            // A new status line begins another answer, such as the final one after "100 Continue",
            // so the headers of the one before are dropped. The byte count runs on.
            response_.headers.clear();
        } else if (const auto sides = base::split_once(line, ":")) {
            response_.headers.push_back({std::string(sides->first), std::string(base::trim(sides->second))});
        }
        return header_bytes_ <= kMaxHeaderBytes;
    }

    bool take_body(std::string_view bytes) {
        // The body never grows past the limit, so the subtraction cannot wrap, while adding the
        // sizes might. With a limit of 100 and 90 bytes held, 10 more are taken and 11 are
        // refused.
        too_large_ = bytes.size() > settings_.body_limit - response_.body.size();
        if (!too_large_) base::append(response_.body, bytes);
        return !too_large_;
    }

    CURLcode perform() {
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) return CURLE_FAILED_INIT;
        // Runs on the thread that asks for the stop, which is why it does no more than wake the
        // poll; curl allows that call from other threads. If the stop came earlier, it runs right
        // here.
        const std::stop_callback wake(hop_.stop, [this] { curl_multi_wakeup(multi_); });
        while (!hop_.stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(multi_, &count) != CURLM_OK) break;
            // This handle is the sole one on the multi handle, so a finished message must be about
            // it.
            if (const CURLMsg* done = curl_multi_info_read(multi_, &count)) return done->data.result;
            // Sleeps until there is traffic, a timer of curl's, a wake-up or one second has
            // passed.
            if (curl_multi_poll(multi_, nullptr, 0, 1000, nullptr) != CURLM_OK) break;
        }
        // Both a stop and a failure of the multi handle end here; `describe` tells the stop apart.
        return CURLE_ABORTED_BY_CALLBACK;
    }

    base::Result<Answer, Error> outcome(CURLcode code) {
        response_.status = static_cast<int>(get<long>(CURLINFO_RESPONSE_CODE));
        // The order of the checks matters. A status of 400 or more wins even if its body was cut
        // short or too large. The size comes before curl's code, since refusing the body makes
        // curl report a mere write error.
        if (response_.status >= 400) {
            return base::fail(Error{Kind::Status, fmt::format("status code {}", response_.status)});
        }
        if (too_large_) {
            return base::fail(
                Error{Kind::TooLarge, fmt::format("the body is over {} bytes", settings_.body_limit)});
        }
        if (code != CURLE_OK) {
            // With a final status the answer had begun, so the body is at fault; status 0 or an
            // interim 1xx means that no real answer came.
            return base::fail(Error{response_.status >= 200 ? Kind::Body : Kind::Transport, describe(code)});
        }
        // curl resolves a relative "Location" against the URL. The text belongs to the easy
        // handle, so it is copied before that is cleaned up.
        const char* redirect = get<const char*>(CURLINFO_REDIRECT_URL);
        return Answer{std::move(response_), redirect ? redirect : ""};
    }

    // The causes known here come first, because curl would report them as an abort or a failed
    // write. The buffer's text is more precise than the general one, but curl does not fill it for
    // every error.
    std::string describe(CURLcode code) const {
        if (hop_.stop.stop_requested()) return "the request was cancelled";
        if (header_bytes_ > kMaxHeaderBytes) return "the headers are too long";
        if (code == CURLE_OPERATION_TIMEDOUT) return "the request timed out";
        return detail_[0] != '\0' ? detail_ : curl_easy_strerror(code);
    }

    CURLM* const multi_;
    // Held by reference, which is enough because a `Transfer` lives just within `Line::exchange`.
    const Hop& hop_;
    const Settings& settings_;
    CURL* const easy_;
    CURLcode setup_ = CURLE_OK;
    TextList headers_;
    TextList route_;
    char detail_[CURL_ERROR_SIZE] = "";
    Response response_;
    std::size_t header_bytes_ = 0;
    bool too_large_ = false;
};

}  // namespace

// The handle is kept as `void*` with its own deleter, so the header needs nothing from curl.
Line::Line() : multi_(new_multi(), [](void* multi) { curl_multi_cleanup(multi); }) {}

base::Result<Answer, Error> Line::exchange(const Hop& hop, const Settings& settings) {
    return Transfer(multi_.get(), hop, settings).run();
}

}  // namespace platform::http

/*
 * Checks how addresses are split and how the client sends, redirects, fails and gives up, against
 * servers that run inside the test. The servers' handlers decide the answer from the request,
 * often by echoing it as text. text_of() makes one string of either a body or an error, so a
 * single comparison covers both outcomes. For https the settings carry a certificate to trust and
 * the server's address, which is how a made-up name such as site.test reaches the local server.
 */
#include "platform/http.h"

#include <latch>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include "local/http_server.h"

namespace platform::http {
namespace {

using namespace std::chrono_literals;
using local::HttpRequest;
using local::HttpResponse;
using local::HttpServer;
using Kind = Error::Kind;

// The small body limit lets a body of 1001 bytes count as too large, and the long time limit keeps
// a slow machine from failing tests that are not about time.
Settings settings(Network network = {}) {
    return {.user_agent = "test", .time_limit = 1min, .body_limit = 1000, .network = std::move(network)};
}

// A request with no content type shows as "untyped", while an empty type shows as nothing and
// leaves two blanks in a row.
HttpResponse echo(const HttpRequest& request) {
    return {.body = fmt::format("{} {} {} [{}]", request.method, request.target,
                                request.header("Content-Type").value_or("untyped"), request.body)};
}

std::string text_of(const base::Result<Response, Error>& answer) {
    return answer ? std::string(base::as_text(answer->body)) : answer.error().text;
}

TEST(Url, ReachesOnlyTheHostThatItReports) {
    // In the second address the user part ends at the last @ before the path, so the host is
    // site.test. In the third the # comes first, which makes @evil.test part of the fragment.
    const std::pair<std::string_view, std::string_view> sound[] = {
        {"https://Site.test", "https://Site.test"},
        {"http://a@b:c@site.test:81/x y/é?q=@#f", "http://site.test:81/x%20y/%C3%A9?q=@#f"},
        {"http://site.test#@evil.test", "http://site.test#@evil.test"},
        {"http://[::1]:81/", "http://[::1]:81/"},
    };
    for (const auto& [address, requested] : sound) {
        EXPECT_TRUE(Url::split(address).value().is_sound()) << address;
        EXPECT_EQ(Url::split(address)->for_request(), requested);
    }
    // These do split, so value() holds, but must not count as sound: readers could disagree about
    // which host or port they name. The port 65536 is one past the largest.
    for (const char* address :
         {"http://", "http://evil.test\\@site.test/", "http://a b@site.test/", "http://site.test/\r\n",
          "http://evil.test%2f.site.test/", "http://evil.test／.site.test/", "http://site.test:80x/",
          "http://site.test:65536/", "http://[::1/"}) {
        EXPECT_FALSE(Url::split(address).value().is_sound()) << address;
    }
    // Here splitting itself gives nothing. The scheme has to be in small letters.
    for (const char* text : {"", "HTTP://site.test", "file:///etc/passwd"}) EXPECT_FALSE(Url::split(text));
}

TEST(Url, KnowsLoopbackByItsSpelling) {
    // The whole 127 block counts, letter case does not matter, and names below localhost count
    // too.
    for (const std::string host : {"127.0.0.1", "127.9.9.9", "LocalHost", "www.localhost", "[::1]"}) {
        EXPECT_TRUE(Url::split("http://" + host + ":80/")->is_loopback()) << host;
    }
    // Each of these merely contains a loopback name, at the wrong end or without the dot before
    // it.
    for (const std::string host :
         {"128.0.0.1", "127.0.0.1.evil.test", "localhost.evil.test", "evillocalhost"}) {
        EXPECT_FALSE(Url::split("http://" + host + ":80/")->is_loopback()) << host;
    }
}

TEST(Http, SendsEveryRequestOverOneConnection) {
    const local::Certificate certificate({"site.test"});
    const HttpServer server(echo, certificate);
    Client client(settings({certificate.pem(), server.address()}));
    EXPECT_EQ(text_of(client.send({"https://site.test/a", Payload{"text/x", "body"}})),
              "POST /a text/x [body]");
    // An empty type is still sent as a header, whereas a payload without one sends none.
    EXPECT_EQ(text_of(client.send({"https://site.test/b", Payload{""}})), "POST /b  []");
    EXPECT_EQ(text_of(client.send({"https://site.test/c", Payload{}})), "POST /c untyped []");
    // Without a payload the method is GET, and the fragment stays out of the target.
    EXPECT_EQ(text_of(client.send({"https://site.test/d?e#f"})), "GET /d?e untyped []");
    EXPECT_EQ(server.connections(), 1);
}

TEST(Http, RefusesAnUntrustedCertificateAndAWrongName) {
    const local::Certificate certificate({"site.test"});
    // Counts the requests that get as far as the handler.
    std::atomic<int> requests = 0;
    const HttpServer server(
        [&](const HttpRequest&) { return HttpResponse{.body = std::to_string(++requests)}; }, certificate);
    const auto get = [&](std::string trusted, std::string_view address) {
        return text_of(Client(settings({std::move(trusted), server.address()})).send({address}));
    };
    EXPECT_THAT(get("", "https://site.test/"), testing::HasSubstr("certificate"));
    // A second certificate for the same name is still a different one, so trusting it does not
    // help.
    EXPECT_THAT(get(local::Certificate({"site.test"}).pem(), "https://site.test/"),
                testing::HasSubstr("certificate"));
    EXPECT_THAT(get(certificate.pem(), "https://other.test/"), testing::HasSubstr("other.test"));
    // The answer "1" also shows that none of the refused attempts above reached the handler.
    EXPECT_EQ(get(certificate.pem(), "https://site.test/"), "1");
}

TEST(Http, FollowsFiveRedirectsToWebAddresses) {
    const HttpServer server([](const HttpRequest& request) {
        // A target with "to" redirects there once. Otherwise "hops" counts down by one per
        // redirect and the request is echoed at zero.
        if (const auto to = request.query("to"))
            return HttpResponse::redirect(*to, std::stoi(*request.query("status")));
        const int hops = std::stoi(request.query("hops").value_or("0"));
        return hops > 0 ? HttpResponse::redirect(fmt::format("/?hops={}", hops - 1)) : echo(request);
    });
    // Five hops end at hops=0 and are echoed, and a sixth is one too many. Status 303 turns the
    // POST into a GET without its body, while 307 keeps both. The relative "c" is taken from /a/b
    // and gives /a/c.
    const std::pair<std::string, std::string_view> cases[] = {
        {"/?hops=5", "GET /?hops=0 untyped []"},
        {"/?hops=6", "too many redirects"},
        {"/a/b?status=303&to=c", "GET /a/c untyped []"},
        {"/?status=307&to=/c", "POST /c text/x [body]"},
        {"/?status=302&to=file:///etc/passwd", "file:///etc/passwd is not a web address"},
    };
    Client client(settings());
    for (const auto& [target, text] : cases) {
        EXPECT_EQ(text_of(client.send({server.base() + target, Payload{"text/x", "body"}})), text);
    }
}

TEST(Http, TellsItsFailuresApart) {
    std::string packed(100, '\0');
    // The 100,000 equal letters pack into less than 100 bytes, so only the unpacked size breaks
    // the limit of 1000. If packing failed, the error code would be a huge size and resize() would
    // throw.
    packed.resize(ZSTD_compress(packed.data(), packed.size(), std::string(100'000, 'x').data(), 100'000, 1));
    // The body of /missing is over the limit as well, yet the status must be what is reported.
    const std::map<std::string, std::pair<HttpResponse, Kind>> cases = {
        {"/missing", {{.status = 404, .body = std::string(2000, 'x')}, Kind::Status}},
        {"/cut", {{.body = "half", .cut_short = true}, Kind::Body}},
        {"/long", {{.body = std::string(1001, 'x')}, Kind::TooLarge}},
        {"/packed", {{.body = packed, .headers = {{"Content-Encoding", "zstd"}}}, Kind::TooLarge}},
        {"/headers", {{.headers = local::HttpHeaders(300, {"Filler", std::string(1000, 'x')})}, Kind::Body}},
    };
    const HttpServer server([&](const HttpRequest& request) { return cases.at(request.target).first; });
    Client client(settings());
    for (const auto& [target, expected] : cases) {
        EXPECT_EQ(client.send({server.base() + target}).error().kind, expected.second) << target;
    }
    // The line break in the content type would otherwise start a header of its own.
    EXPECT_EQ(client.send({server.base(), Payload{"a\r\nForged: b"}}).error().kind, Kind::Refused);
    // This server lives only until the end of the statement, so nothing listens at its address
    // afterwards.
    const std::string closed = HttpServer(echo).base();
    EXPECT_EQ(client.send({closed}).error().kind, Kind::Transport);
}

TEST(Http, GivesUpOnAServerThatStalls) {
    // The handler uses both of these, so they are declared before the server and outlive it.
    std::stop_source cancel;
    std::latch done(1);
    const HttpServer server([&](const HttpRequest& request) {
        // Cancelling from the handler makes sure that the request is under way by then.
        if (request.target == "/cancel") cancel.request_stop();
        done.wait();
        return HttpResponse();
    });
    Settings impatient = settings();
    impatient.time_limit = 50ms;
    EXPECT_EQ(text_of(Client(impatient).send({server.base()})), "the request timed out");
    EXPECT_EQ(
        text_of(Client(settings()).send({.address = server.base() + "/cancel", .stop = cancel.get_token()})),
        "the request was cancelled");
    // Lets the waiting handlers return before the server is destroyed.
    done.count_down();
}

}  // namespace
}  // namespace platform::http

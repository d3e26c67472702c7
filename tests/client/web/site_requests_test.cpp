#include "client/web/site_requests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/web/fixture.h"

namespace client::flaghost {
namespace {

using fixture::host;
using local::HttpResponse;
using testing::ElementsAre;

TEST(SiteHosts, TheSiteIsItsDomainAndEveryHostUnderIt) {
    const SiteHosts hosts("site.test");
    for (const char* address :
         {"http://site.test", "https://a.b.SITE.test:8/x", "https://user:pw@site.test?x"}) {
        EXPECT_TRUE(hosts.is_the_site(address)) << address;
    }
    for (const char* address :
         {"https://mysite.test", "https://site.test.evil.test", "https://site.test@evil.test",
          "https://evil.test/@site.test", "ftp://site.test", "HTTPS://site.test"}) {
        EXPECT_FALSE(hosts.is_the_site(address)) << address;
    }
}

TEST(SiteHosts, ServiceHostsGoThroughTheGateway) {
    const SiteHosts hosts("site.test");
    EXPECT_EQ(hosts.on_the_site("http://Users.site.test/v1/x?a#b", "gate"),
              "https://gate.site.test/api/users/v1/x?a#b");
    EXPECT_EQ(hosts.on_the_site("https://users.site.test@users.site.test:443/x", "gate"),
              "https://gate.site.test/api/users/x");
    EXPECT_EQ(hosts.on_the_site("https://users.site.test?x", "evil.test/"),
              "https://zezovizav.site.test/api/users/?x");
    EXPECT_EQ(hosts.on_the_site("https://users.site.test/x", ""), "https://users.site.test/x");
    for (const char* address : {"https://www.site.test/x", "https://site.test/x", "https://a.b.site.test/x",
                                "https://users.other.test/", "text"}) {
        EXPECT_EQ(hosts.on_the_site(address, "gate"), address);
    }
}

class SiteRequest : public testing::Test {
protected:
    SiteRequest() { jar.keep(std::vector<std::string_view>{"session=1"}); }

    // The secrets of each request that a server has heard.
    static std::vector<std::string> secrets(fixture::Web& server) {
        std::vector<std::string> lines;
        for (const auto& request : server.heard()) {
            lines.push_back(request.header("Tarnel-Ticket").value_or("-") + " " +
                            request.header("Cookie").value_or("-"));
        }
        return lines;
    }

    fixture::Web web;
    cookies::Jar jar{std::nullopt};
    SiteRequests requests{jar, SiteHosts(), web.network()};
    const std::string www = "https://" + host("www");
};

TEST_F(SiteRequest, APostGoesThroughTheGatewayWithItsHeaders) {
    requests.go_through("gate");
    requests.go_through("later");
    web.serve(host("gate") + "/api/users/x", {.body = "done"});
    EXPECT_EQ(requests.post("http://" + host("users") + "/x", "{}", "application/json", "T").value(), "done");

    const local::HttpRequest request = web.heard().at(0);
    EXPECT_EQ(request.body, "{}");
    EXPECT_EQ(request.header("User-Agent"), "TarnelPlayerBeta");
    const local::HttpHeaders ours = {
        {"Content-Type", "application/json"}, {"Tarnel-Ticket", "T"}, {"Cookie", "session=1"}};
    EXPECT_FALSE(std::ranges::search(request.headers, ours).empty());
}

TEST_F(SiteRequest, SecretsAreDecidedAnewForEachHop) {
    web.serve("/out",
              {.status = 307,
               .headers = {{"Location", "https://elsewhere.test/away"}, {"Set-Cookie", "session=2"}}});
    web.serve("/away",
              {.status = 307, .headers = {{"Location", www + "/back"}, {"Set-Cookie", "planted=1"}}});
    web.serve("/back", {.status = 403, .headers = {{"Set-Cookie", "failed=1"}}});
    EXPECT_EQ(requests.post(www + "/out", "", "", "T").error(), www + "/out: status code 403");
    EXPECT_THAT(secrets(web), ElementsAre("T session=1", "- -", "T session=2"));
    EXPECT_EQ(jar.header(), "session=2");
}

TEST_F(SiteRequest, SecretsTravelInTheClearOnlyOnLoopback) {
    fixture::Web plain(/*secure=*/false);
    plain.serve("/", {.headers = {{"set-cookie", "session=2"}}});
    EXPECT_TRUE(SiteRequests(jar, SiteHosts(), plain.network()).post("http://" + host("www"), "", "", "T"));
    EXPECT_TRUE(SiteRequests(jar, SiteHosts("127.0.0.1")).post(plain.base(), "", "", "T"));
    EXPECT_THAT(secrets(plain), ElementsAre("- -", "T session=1"));
    EXPECT_EQ(jar.header(), "session=2");
}

TEST_F(SiteRequest, NothingThatCouldForgeARequestIsSent) {
    for (const std::string& address :
         {std::string("file:///etc/passwd"), "https://elsewhere.test\\@" + host("users"), www + "/\r\n",
          www + std::string("/\0x", 3)}) {
        EXPECT_EQ(requests.fetch(address).error(), address + " is not a web address");
    }
    EXPECT_EQ(requests.post(www, "", "a\r\nb: c", "").error(), "that is not a content type");
    EXPECT_FALSE(requests.post(www, "", "", "T\r\nForged: 1"));
    EXPECT_FALSE(requests.post(www, "", "", ""));
    EXPECT_THAT(secrets(web), ElementsAre("- session=1", "- session=1"));
}

TEST_F(SiteRequest, BodiesAreTextsOfTenMebibytesAtMost) {
    web.serve("/binary", {.body = "a\xFF"});
    web.serve("/full", {.body = std::string(10'485'760, 'x')});
    web.serve("/over", {.body = std::string(10'485'761, 'x')});
    EXPECT_EQ(requests.fetch(www + "/binary").value(), "a\uFFFD");
    EXPECT_EQ(requests.fetch_bytes(www + "/binary").value(), base::to_bytes("a\xFF"));
    EXPECT_EQ(requests.fetch(www + "/full").value().size(), 10'485'760);
    EXPECT_EQ(requests.fetch(www + "/over").error(), www + "/over: the body is over 10485760 bytes");
}

TEST_F(SiteRequest, FlagsAreLearnedFromTheSite) {
    flags::Flags flags;
    EXPECT_FALSE(learn_from_the_site(flags, www, requests));
    web.serve("/v1/settings/application?applicationName=ZADuzuzorAdorov",
              {.body = R"({"applicationSettings": {"FFlagVoiceChatEnabled": "True", "FIntNew": "4"}})"});
    EXPECT_EQ(learn_from_the_site(flags, www, requests).value(), 1);
    EXPECT_TRUE(flags.flag("FFlagVoiceChatEnabled"));
}

}  // namespace
}  // namespace client::flaghost

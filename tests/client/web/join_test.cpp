/*
 * Follows a join from the command line to a game server. Wanted is read from the arguments, the
 * launcher is asked until it names a join script, and that script is fetched and read into a
 * Server. Fields does the JSON reading and is tested alone too. The web tests share one fixture
 * whose launcher is ready at once; a test replaces its answer or changes wanted before calling
 * join. Refusals are compared by their text, and the recorded requests show how far a join got.
 */
#include "client/web/join.h"

#include <gtest/gtest.h>

#include "client/web/fixture.h"
#include "client/web/join_fields.h"

namespace client::join {
namespace {

using local::HttpResponse;

std::optional<Wanted> wanted_by(std::string_view line) {
    const auto words = base::split(line, ' ');
    return Wanted::from_arguments(std::vector<std::string>(words.begin(), words.end()));
}

TEST(Wanted, NeedsAPlace) {
    // Names are matched with their case, and zero, negative or partly numeric places are refused.
    // In the last line the first --placeId counts although a readable one follows.
    for (const char* line : {"tarnel", "--placeId", "--placeId 0", "--placeId -5", "--placeId 5x",
                             "--placeid 5", "--placeId x --placeId 6"}) {
        EXPECT_FALSE(wanted_by(line)) << line;
    }
    EXPECT_EQ(wanted_by("--placeId +42 --placeId 6").value().place_id, 42);
}

TEST(Wanted, TakesWhatItCanRead) {
    const auto rest_of = [](std::string_view line) {
        const Wanted wanted = wanted_by(line).value();
        return std::tuple(wanted.user_id, wanted.ticket, wanted.base, wanted.join_script_url,
                          wanted.core_script_year);
    };
    EXPECT_EQ(
        rest_of(
            "--userId 7 --authenticationTicket T --base b/ --joinScriptUrl j --corescripts 2020 --placeId 1"),
        std::tuple(7, "T", "b/", "j", 2020));
    // Whatever cannot be read falls back to its default instead of spoiling the join: 70000 does
    // not fit 16 bits, and --base has no value after it.
    EXPECT_EQ(rest_of("--placeId 1 --userId abc --corescripts 70000 --base"),
              std::tuple(0, "", base::kSiteBase, "", 2016));
}

TEST(Fields, ReadsStringsAndNumbersAtTheTopOfAnObject) {
    const auto nested = [](int depth) {
        // The object is one level and the arrays are the other depth - 1, so nested(128) is
        // exactly 128 deep.
        return R"({"k": 1, "x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"( {"k": "a\u00e9"} )", "aé"},
        {R"({"k": -7})", "-7"},
        {R"({"k": 7.0})", "7.0"},
        {R"({"k": 1e2})", "100.0"},
        {R"({"k": 1, "x": {"k": 2}})", "1"},
        {R"({"k": 1, "k": true})", {}},
        {R"({"k": [1]})", {}},
        {R"([{"k": 1}])", {}},
        {R"({"k": 1} x)", {}},
        {R"({"k": 1})" + std::string(1, '\0'), {}},
        {"", {}},
        {nested(128), "1"},
        {nested(129), {}},
        {nested(1'000'000), {}},
    };
    for (const auto& [json, field] : cases) EXPECT_EQ(Fields(json).field("k"), field) << json.substr(0, 40);
}

class WebsiteJoin : public testing::Test {
protected:
    // The launcher is served without a host, so it answers under any base a test chooses.
    WebsiteJoin() { web.serve(launcher, ready(wanted.base + "/script")); }

    static HttpResponse ready(std::string_view script) {
        // The status is a string here and a number in other tests; both are read alike.
        return {.body = fmt::format(R"({{"status": "2", "joinScriptUrl": "{}"}})", script)};
    }

    base::Result<Server> join(const Pause& pause = [](std::chrono::milliseconds) {}) {
        // A new Site is made for every join, so later changes to the ticket or base take effect.
        Site site(wanted.ticket, wanted.base, web.network());
        return find_server(site, wanted, pause);
    }

    fixture::Web web;
    Wanted wanted{.place_id = 5, .user_id = 7, .ticket = "T", .base = "https://" + fixture::host("www")};
    const std::string launcher = "/game/placelauncher.ashx?placeId=5&userId=7";
};

TEST_F(WebsiteJoin, ReadsTheJoinScriptThatTheLauncherNames) {
    web.serve("/script",
              {.body = R"({"MachineAddress": "10.0.0.1", "ServerPort": 65535, "ServerIdentity": "ab",
        "JobId": "job", "ClientTicket": "ct", "UserName": "Al", "CharacterAppearance": "look",
        "CreatorId": "-3", "CoreScriptYear": 2020, "CreatorTypeEnum": "GROUP"})"});
    EXPECT_EQ(join().value(), (Server{"10.0.0.1", 65535, "ab", "job", "ct", "Al", "look", -3, 2020, true}));
    const auto heard = web.heard();
    // The launcher is asked with POST, the script with GET, and both requests carry the ticket.
    EXPECT_EQ(heard.at(0).method + heard.at(1).method, "POSTGET");
    for (const auto& request : heard) EXPECT_EQ(request.header("X-Tarnel-Join-Ticket"), "T");

    wanted.ticket = "";
    wanted.base += "/";
    // The base now ends in a slash and the path begins with one. They are joined as they are, so
    // the target starts with two.
    web.serve("/" + launcher, ready(wanted.base + "script"));
    // 67556 is 65536 + 2020 and would turn into 2020 if cut to 16 bits. It has to be ignored
    // instead.
    web.serve("/script", {.body = R"({"MachineAddress": "h", "ServerPort": 1, "CoreScriptYear": 67556})"});
    EXPECT_EQ(join().value(), (Server{"h", 1}));
    EXPECT_EQ(web.heard().at(0).header("X-Tarnel-Join-Ticket"), "");
}

TEST_F(WebsiteJoin, AsksFortyTimes) {
    web.serve("/script", {.body = R"({"MachineAddress": "h", "ServerPort": 1})"});
    // After 39 pauses the fortieth request finds the launcher ready. After 40 it is too late,
    // since no request follows the last pause.
    for (const int ready_after : {39, 40}) {
        int pauses = 0;
        // This gives status 1 in the first round and 0 in the second, and both mean keep waiting.
        web.serve(launcher, {.body = fmt::format(R"({{"status": {}}})", ready_after % 2)});
        const auto server = join([&](std::chrono::milliseconds time) {
            EXPECT_EQ(time.count(), 750);
            if (++pauses == ready_after) web.serve(launcher, ready(wanted.base + "/script"));
        });
        EXPECT_EQ(pauses, ready_after);
        EXPECT_EQ(server ? "joined" : server.error(),
                  ready_after == 39 ? "joined" : "the server took too long to come up");
    }
}

TEST_F(WebsiteJoin, GivesTheLaunchersReason) {
    // The status is compared as written, so 2.0 is not 2 and is reported as a failed start. A
    // plain 2 without a script address has a reason of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "that place is turned off"},
        {"4", "the website could not start a server"},
        {"5", "that game has ended"},
        {"6", "every server is full"},
        {"10", "you left the game"},
        {"11", "you are not allowed in that place"},
        {"-1", "the website would not let you in"},
        {"2.0", "the website could not start a server"},
        {"2", "the website said join but gave no join script"},
    };
    for (const auto& [status, reason] : cases) {
        web.serve(launcher, {.body = fmt::format(R"({{"status": {}}})", status)});
        EXPECT_EQ(join().error(), reason);
    }
    web.serve(launcher, {.status = 403});
    EXPECT_EQ(join().error(), wanted.base + launcher + ": status code 403");
    // One byte over 10 * 1024 * 1024.
    web.serve(launcher, {.body = std::string(10'485'761, ' ')});
    EXPECT_EQ(join().error(), wanted.base + launcher + ": the body is over 10485760 bytes");
}

TEST_F(WebsiteJoin, NeedsAUsableServer) {
    // Port 65537 would become 1 if cut to 16 bits, and the zero byte would end the address early
    // in code that uses C strings.
    for (const char* script : {R"({"ServerPort": 1})", R"({"MachineAddress": "h"})",
                               R"({"MachineAddress": "h", "ServerPort": 65537})",
                               R"({"MachineAddress": "h\u0000x", "ServerPort": 1})"}) {
        web.serve("/script", {.body = script});
        EXPECT_EQ(join().error(), "the join script had no server in it") << script;
    }
}

TEST_F(WebsiteJoin, NeverLeavesTheLaunchSite) {
    for (const HttpResponse& answer :
         {ready("https://elsewhere.test/script"), ready(wanted.base + "@elsewhere.test/"),
          HttpResponse::redirect("https://elsewhere.test/script")}) {
        web.serve(launcher, answer);
        EXPECT_EQ(join().error(), "the join URL is not on the launch site");
        // Just the launcher was asked. The fixture answers for elsewhere.test as well, so a
        // request there would be counted.
        EXPECT_EQ(web.heard().size(), 1);
    }
}

TEST_F(WebsiteJoin, SendsNothingThatCouldForgeARequest) {
    for (const char* tail : {"/a b", "/a\r\nForged: 1"}) {
        // Both addresses are on the launch site, so it is the blank or the line break that gets
        // them refused.
        wanted.join_script_url = wanted.base + tail;
        EXPECT_EQ(join().error(), wanted.join_script_url + " is not a web address");
    }
    wanted.join_script_url = "";
    wanted.ticket = "T\r\nForged: 1";
    EXPECT_EQ(join().error(), "the join ticket is not valid");
    // The ticket is still bad here, yet the address is what gets reported, so it is checked first.
    wanted.base = "file://";
    EXPECT_EQ(join().error(), "file://" + launcher + " is not a web address");
    EXPECT_TRUE(web.heard().empty());
}

}  // namespace
}  // namespace client::join

/*
 * Seats players in a game and checks which packets each of them is sent. A Guest joins with a
 * callback that stores what arrives; the tests feed packets in through hear, move time on with
 * tick, and then pick one packet type out of the inbox with got. Matching whole lists with
 * ElementsAre also catches packets that should not have come.
 */
#include "local/game.h"

namespace local {
namespace {

namespace to_client = net::packet::to_client;
namespace to_server = net::packet::to_server;
using testing::ElementsAre;
using testing::IsEmpty;

// A client that keeps what it is sent.
struct Guest {
    // The callback keeps the address of this Guest, so a Guest must not be copied or moved once it
    // has joined.
    Guest(Game& game, std::string name)
        : seat(game.join({.name = std::move(name)}, Transport::Udp,
                         [this](const net::packet::ServerPacket& packet) { inbox.push_back(packet); })) {}

    template <class Packet>
    std::vector<Packet> got() const {
        std::vector<Packet> packets;
        for (const auto& packet : inbox) {
            if (const auto* wanted = std::get_if<Packet>(&packet)) packets.push_back(*wanted);
        }
        return packets;
    }

    // Stays above seat: members are built in the order of declaration, and join may call back
    // before it returns.
    std::vector<net::packet::ServerPacket> inbox;
    const Game::Seat seat;
};

TEST(Game, RelaysBetweenItsPlayers) {
    Game game({.companion = false});
    Guest ada(game, "Ada"), bo(game, "Bo");
    // Ids follow the order of joining, 101 and then 102, and neither player is told of its own
    // arrival.
    EXPECT_THAT(ada.got<to_client::PlayerJoined>(), ElementsAre(to_client::PlayerJoined{102, "Bo"}));
    EXPECT_THAT(bo.got<to_client::PlayerJoined>(), ElementsAre(to_client::PlayerJoined{101, "Ada"}));

    game.hear(ada.seat, to_server::Movement{.position = {1, 2, 3}, .humanoid_state = 8});
    game.hear(ada.seat, to_server::Chat{"hi"});
    game.hear(ada.seat, to_server::Animation{"wave", 1, 2, 3, true});
    game.hear(ada.seat, to_server::VoiceMuted{false});
    game.hear(ada.seat, to_server::Voice{1, {9}});
    // From here on Bo no longer hears 101, so the voice packet numbered 2 must be absent below
    // while number 1 is present.
    game.hear(bo.seat, to_server::MutePlayer{101, true});
    game.hear(ada.seat, to_server::Voice{2, {9}});
    game.tick(1);
    game.hear(ada.seat, to_server::Leave{});

    for (const Guest* guest : {&ada, &bo}) {
        // Chat comes back to its sender too, unlike the animation below.
        EXPECT_THAT(guest->got<to_client::Chat>(), ElementsAre(to_client::Chat{101, "Ada", "hi"}));
    }
    // Ada's list leaves out her own body, and Bo has sent no movement.
    EXPECT_THAT(ada.got<to_client::Bodies>().at(0).parts, IsEmpty());
    EXPECT_THAT(ada.got<to_client::Animation>(), IsEmpty());
    EXPECT_THAT(bo.got<to_client::Bodies>().at(0).parts.at(1).shape.position, ElementsAre(1, 2, 3));
    EXPECT_THAT(bo.got<to_client::Animation>(),
                ElementsAre(to_client::Animation{101, "wave", 1, 2, 3, true}));
    EXPECT_THAT(bo.got<to_client::Voice>(), ElementsAre(to_client::Voice{101, 1, 255, {9}}));
    using State = to_client::VoiceState;
    EXPECT_THAT(bo.got<State>(), ElementsAre(State{101, 1, false}, State{101, 0, false}, State{101, 0, true},
                                             State{101, 0, false}));
    EXPECT_THAT(bo.got<to_client::PlayerLeft>(), ElementsAre(to_client::PlayerLeft{101}));
}

TEST(Game, TheCompanionGreetsAnswersAndWalksItsRoundWhileTheLiftMoves) {
    Game game({});
    Guest ada(game, "Ada");
    // 320 ticks of 0.1 make 32 seconds; "hi" is said after 50 of them, at 5 seconds.
    for (int tenth = 0; tenth < 320; ++tenth) {
        if (tenth == 50) game.hear(ada.seat, to_server::Chat{"hi"});
        game.tick(0.1f);
    }
    const auto chat = ada.got<to_client::Chat>();
    // The greeting, Ada's own "hi" sent back to her, and the answer.
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_THAT(chat[0].text, testing::StartsWith("Hello, Ada!"));
    EXPECT_EQ(chat[2].speaker, "Wren");

    std::vector<float> depths;
    for (const auto& snapshot : ada.got<to_client::Players>())
        depths.push_back(snapshot.players.at(0).position[2]);
    EXPECT_LT(std::ranges::min(depths), -60) << "out on the jetty";
    EXPECT_GT(depths.back(), 0) << "and back";
    EXPECT_GT(ada.got<to_client::BrickMoved>().size(), 100u);
}

}  // namespace
}  // namespace local

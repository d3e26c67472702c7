/*
 * Checks that each join kind is built from the arguments it needs and otherwise names what is
 * missing; the arguments are kind, place, user, access code and game id.
 */
#include "mobile/join.h"

#include <gtest/gtest.h>

namespace mobile::join {
namespace {

TEST(Join, TakesWhatItsKindNeeds) {
    EXPECT_EQ(std::get<Place>(Join::parse(0, 5, 6, "", "").value()).place_id, 5);
    EXPECT_EQ(std::get<FollowUser>(Join::parse(1, 0, 6, "", "").value()).user_id, 6);
    EXPECT_EQ(std::get<PrivateServer>(Join::parse(2, 5, 0, "code", "game").value()).access_code, "code");
    EXPECT_EQ(std::get<GameInstance>(Join::parse(3, 5, 0, "code", "game").value()).game_id, "game");
}

TEST(Join, NamesTheFirstThingThatIsMissing) {
    // The user is 0 and both texts are empty throughout. With kinds 2 and 3 a missing place is
    // reported before the missing code or id.
    const std::tuple<int, std::uint64_t, std::string_view> cases[] = {
        {0, 0, "no place to join"},        {1, 5, "no user to follow"},
        {2, 0, "no place to join"},        {2, 5, "a private server needs an access code"},
        {3, 0, "no place to join"},        {3, 5, "a game instance needs a game id"},
        {7, 5, "that is not a join kind"},
    };
    for (const auto& [kind, place, text] : cases)
        EXPECT_EQ(text_of(Join::parse(kind, place, 0, "", "").error()), text);
}

}  // namespace
}  // namespace mobile::join

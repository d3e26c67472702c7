/*
 * Turns a loose join request into a variant that holds just the fields its kind needs, or into the
 * reason for refusing it. The place is checked before the text, so a request that lacks both
 * reports the missing place. The accepted texts are copied, so the result does not depend on the
 * caller's buffers.
 */
#include "mobile/join.h"

#include <utility>

namespace mobile::join {

std::string_view text_of(BadJoin refusal) {
    constexpr std::string_view kTexts[] = {
        "that is not a join kind",
        "no place to join",
        "no user to follow",
        "a private server needs an access code",
        "a game instance needs a game id",
    };
    // The refusal's number is the index, so the texts must keep the order of `BadJoin`.
    return kTexts[std::to_underlying(refusal)];
}

base::Result<Join, BadJoin> Join::parse(std::int32_t kind, std::uint64_t place_id, std::uint64_t user_id,
                                        std::string_view access_code, std::string_view game_id) {
    switch (kind) {
        case 0:
            if (place_id == 0) return base::fail(BadJoin::NoPlace);
            return Place{place_id};
        case 1:
            if (user_id == 0) return base::fail(BadJoin::NoUser);
            return FollowUser{user_id};
        case 2:
            if (place_id == 0) return base::fail(BadJoin::NoPlace);
            if (access_code.empty()) return base::fail(BadJoin::NoAccessCode);
            return PrivateServer{place_id, std::string(access_code)};
        case 3:
            if (place_id == 0) return base::fail(BadJoin::NoPlace);
            if (game_id.empty()) return base::fail(BadJoin::NoGameId);
            return GameInstance{place_id, std::string(game_id)};
        default: return base::fail(BadJoin::NotAKind);
    }
}

}  // namespace mobile::join

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/result.h"

namespace mobile::join {

/// Any server of a place.
struct Place {
    std::uint64_t place_id;
};

/// Wherever a user is playing.
struct FollowUser {
    std::uint64_t user_id;
};

/// The server of a place that an access code opens.
struct PrivateServer {
    std::uint64_t place_id;
    std::string access_code;
};

/// One running game of a place.
struct GameInstance {
    std::uint64_t place_id;
    std::string game_id;
};

/// Why a host shell's request is no join.
enum class BadJoin : std::uint8_t { NotAKind, NoPlace, NoUser, NoAccessCode, NoGameId };

/// The sentence for a refusal.
std::string_view text_of(BadJoin refusal);

/// What a host shell asks to join. The variant's index is the kind's number; no id is 0 and no text empty.
struct Join : std::variant<Place, FollowUser, PrivateServer, GameInstance> {
    using variant::variant;

    /// Checks a request; what its kind does not use is ignored.
    static base::Result<Join, BadJoin> parse(std::int32_t kind, std::uint64_t place_id, std::uint64_t user_id,
                                             std::string_view access_code, std::string_view game_id);
};

}  // namespace mobile::join

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace script::runtime {

/// A value inside this many arrays and objects is neither read nor written.
inline constexpr int kJsonDepthLimit = 17;

/// One value of a JSON text.
struct Parsed {
    struct Member;

    using Null = std::monostate;
    using Array = std::vector<Parsed>;
    /// The members in the order of the text, repeated keys included.
    using Object = std::vector<Member>;

    std::variant<Null, bool, double, std::string, Array, Object> value;
};

/// A key of an object with its value.
struct Parsed::Member {
    std::string key;
    Parsed value;
};

/// Reads one value and moves `position` past it; what follows is not looked at. Commas are optional, an
/// unknown escape stands for its letter, and strings keep their bytes whether or not they are UTF-8.
std::optional<Parsed> tiny_json(std::string_view text, std::size_t& position, int depth = 0);

}  // namespace script::runtime

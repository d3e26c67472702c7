#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace dod {

/// An interned class or property name: four bytes that compare as a number, the same in every tree and
/// thread. Write constants as `"Size"_name`. Names last as long as the process, so look outside text up with
/// `find` unless it is about to be stored.
class Name {
public:
    /// The empty name.
    constexpr Name() = default;

    /// Interns the text.
    explicit Name(std::string_view text);

    /// None when the text was never interned, in which case no tree holds a class or property of that name.
    static std::optional<Name> find(std::string_view text);

    /// Valid for ever, and followed by a zero byte.
    std::string_view text() const;

    /// Counts up from 0 in the order of interning, which differs from run to run.
    constexpr std::uint32_t index() const { return index_; }

    bool operator==(const Name&) const = default;
    bool operator==(std::string_view other) const { return text() == other; }

private:
    std::uint32_t index_ = 0;
};

/// A string literal as a template argument.
template <std::size_t Size>
struct NameLiteral {
    consteval NameLiteral(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size];
};

}  // namespace dod

/// The name of that spelling, interned on first use.
template <dod::NameLiteral Literal>
dod::Name operator""_name() {
    static const dod::Name name(std::string_view(Literal.text, sizeof(Literal.text) - 1));
    return name;
}

template <>
struct std::hash<dod::Name> {
    std::size_t operator()(dod::Name name) const noexcept { return name.index(); }
};

/*
 * Reads and defines the host's flags, which come as booleans, integers and strings. A constant for
 * each kind holds its prefix, its noun and the host functions to call, and the templates take that
 * constant as their argument, so one body serves all three. get fails for an unknown name, define
 * falls back to the given value, and get_variable searches across the kinds and answers text.
 */
#include <fmt/format.h>

#include "script/bridge/family.h"

namespace script::bridge {
namespace {

using host::Host;

/// One of the three kinds of flag, whose values are `T` and whose defaults are `Default`.
template <class T, class Default = T>
struct FlagKind {
    using Stored = T;
    using Given = Default;

    std::string_view prefix;
    /// What errors call it.
    std::string_view noun;
    std::optional<T> (Host::*find)(std::string_view);
    void (Host::*define)(std::string_view, Default);
};

// These are template arguments by reference, so they must stay constants at namespace scope.
constexpr FlagKind<bool> kFlag{"FFlag", "flag", &Host::flag, &Host::define_flag};
constexpr FlagKind<std::int64_t> kInt{"FInt", "number", &Host::int_flag, &Host::define_int};
// Strings are the kind whose two types differ: the host hands out an owned string but takes the
// default as a view.
constexpr FlagKind<std::string, std::string_view> kText{"FString", "string", &Host::text_flag,
                                                        &Host::define_text};

template <const auto& Kind>
using Stored = std::remove_cvref_t<decltype(Kind)>::Stored;

template <const auto& Kind>
using Given = std::remove_cvref_t<decltype(Kind)>::Given;

/// Scripts may give a name with or without its prefix.
template <const auto& Kind>
std::optional<Stored<Kind>> find(Host& host, std::string_view name) {
    // The prefixed form goes first: "FFlagX" is tried as "FFlagFFlagX" and then as given, while
    // "X" is found at once if the host knows "FFlagX".
    if (auto value = (host.*Kind.find)(fmt::format("{}{}", Kind.prefix, name))) return value;
    return (host.*Kind.find)(name);
}

template <const auto& Kind>
Outcome<Stored<Kind>> get(const Handle& self, std::string_view name) {
    if (auto value = find<Kind>(self.runtime().host(), name)) return *std::move(value);
    return fail(fmt::format("{} is not a known {}", name, Kind.noun));
}

template <const auto& Kind>
Stored<Kind> define(const Handle& self, std::string_view name, Given<Kind> fallback) {
    Host& host = self.runtime().host();
    (host.*Kind.define)(name, fallback);
    // Reading back lets a value that the host already holds win over the script's default. Since
    // find tries the prefix first, defining "X" answers the value of "FFlagX" if there is one.
    return find<Kind>(host, name).value_or(Stored<Kind>(fallback));
}

Outcome<std::string> get_variable(const Handle& self, std::string_view name) {
    Host& host = self.runtime().host();
    // The empty prefix serves names given in full; it stands last, so a prefixed match is
    // preferred.
    for (const char* prefix : {"FString", "FInt", "FFlag", "DFString", "DFInt", "DFFlag", ""}) {
        const std::string full_name = fmt::format("{}{}", prefix, name);
        if (const auto text = host.text_flag(full_name)) return *text;
        // Numbers and booleans are turned into text, such as "42" or "true", because the method
        // has one result type.
        if (const auto number = host.int_flag(full_name)) return fmt::to_string(*number);
        // Last, because a host may answer false for a flag of another kind.
        if (const auto flag = host.flag(full_name)) return fmt::to_string(*flag);
    }
    return fail(fmt::format("Flag {} does not exist", name));
}

constexpr Method kMethods[] = {
    {"GetFFlag", bind<get<kFlag>>},
    {"GetFastFlag", bind<get<kFlag>>},
    {"GetFastInt", bind<get<kInt>>},
    {"GetFastString", bind<get<kText>>},
    {"DefineFastFlag", bind<define<kFlag>>},
    {"DefineFastInt", bind<define<kInt>>},
    {"DefineFastString", bind<define<kText>>},
    {"GetFVariable", bind<get_variable>},
};

}  // namespace

Family flag_methods() {
    return kMethods;
}

}  // namespace script::bridge

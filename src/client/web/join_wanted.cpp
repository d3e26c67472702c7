/*
 * Reads the launch arguments into a `Wanted`, each switch taking the argument right after it.
 * Switches that are missing or unusable leave the defaults of the struct in place.
 */
#include "client/web/join_wanted.h"

#include <algorithm>
#include <string_view>

#include "base/number_text.h"

namespace client::join {
namespace {

// Leaves `field` alone when the switch has no value that it can hold.
template <class Field>
void read_switch(std::span<const std::string> arguments, std::string_view name, Field& field) {
    const auto found = std::ranges::find(arguments, name);
    // The distance is 0 when the switch is missing and 1 when it comes last; neither has a value
    // after it.
    if (arguments.end() - found < 2) return;
    if constexpr (std::integral<Field>) {
        // A year of 70000 does not fit its 16 bits, so 2016 stays.
        field = base::parse_integer<Field>(found[1]).value_or(field);
    } else {
        field = found[1];
    }
}

}  // namespace

std::optional<Wanted> Wanted::from_arguments(std::span<const std::string> arguments) {
    Wanted wanted;
    read_switch(arguments, "--placeId", wanted.place_id);
    // Covers a missing switch, an unreadable number and a plain 0 alike.
    if (wanted.place_id == 0) return std::nullopt;
    read_switch(arguments, "--userId", wanted.user_id);
    read_switch(arguments, "--authenticationTicket", wanted.ticket);
    read_switch(arguments, "--base", wanted.base);
    read_switch(arguments, "--joinScriptUrl", wanted.join_script_url);
    read_switch(arguments, "--corescripts", wanted.core_script_year);
    return wanted;
}

}  // namespace client::join

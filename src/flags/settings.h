#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"
#include "flags/flags.h"
#include "flags/platform.h"

namespace flags::settings {

/// What an address for the application settings is built from.
struct SettingsRequest : platform::Identity {
    /// The path and the query; the channel is not escaped.
    std::string path() const;
};

/// Why the strict reader refused a document.
enum class SettingsError : std::uint8_t { NotAnObject, Missing, TooDeep, TooLarge, Malformed };

/// A value, or what is wrong with the document.
template <class T>
using SettingsResult = base::Result<T, SettingsError>;

/// Every quoted name with a quoted value from "applicationSettings" on (or in all of a text without it).
Pairs scan_leniently(std::string_view document);

/// The members of the document's "applicationSettings" object that are not containers, as texts.
SettingsResult<Pairs> parse_application_settings(std::string_view document);

/// Reads JSON values from a document that outlives it. Every read skips white space first.
class Scanner {
public:
    explicit Scanner(std::string_view document) : rest_(document) {}

    /// A quoted text of at most 4,096 bytes, with its escapes undone.
    SettingsResult<std::string> string();

    /// A quoted text, or a bare word such as 12 or null as it is written.
    SettingsResult<std::string> scalar();

    /// Passes over one value that lies `depth` levels deep; more than 8 levels are too deep.
    SettingsResult<void> skip_value(int depth);

    /// Takes the next byte if it is `mark`.
    bool take(char mark);

    /// Whether an object or an array comes next.
    bool at_container();

private:
    void skip_white_space();

    std::string_view rest_;
};

}  // namespace flags::settings

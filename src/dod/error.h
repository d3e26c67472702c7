#pragma once

#include <string>
#include <string_view>

#include "base/io_error.h"

namespace dod {

/// Why a place or model could not be read.
class Error {
public:
    enum class Kind { NotZiduvo, Truncated, Xml, Io };

    static Error not_ziduvo() { return {Kind::NotZiduvo, "not a ziduvo place or model"}; }
    static Error truncated() { return {Kind::Truncated, "the file ends in the middle of a chunk"}; }

    /// The file asks for more than `dod/read_limits.h` allows.
    static Error too_large() { return xml("the place is too large"); }

    /// A tree that a binary file cannot hold, since its reader would refuse it: `what` says which limit of
    /// `dod/read_limits.h` the tree crosses.
    static Error too_large_for_binary(std::string_view what) {
        return xml("too large for a binary file: " + std::string(what));
    }

    /// A fixed message, of the XML reader or any other.
    static Error xml(std::string_view text) { return {Kind::Xml, text}; }

    Error(base::IoError error) : Error(Kind::Io, error.text()) {}

    Kind kind() const { return kind_; }

    /// The whole message, with nothing before or after it.
    const std::string& text() const { return text_; }

    bool operator==(const Error&) const = default;

private:
    Error(Kind kind, std::string_view text) : kind_(kind), text_(text) {}

    Kind kind_;
    std::string text_;
};

}  // namespace dod

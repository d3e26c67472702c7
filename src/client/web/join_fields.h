#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"

namespace client::join {

/// The strings and numbers at the top of a JSON object.
class Fields {
public:
    /// Reads a whole text. One that is no JSON object, or is nested more than 128 deep, has no fields.
    explicit Fields(std::string_view json);

    /// A string's text, or a number in decimal; one written with a fraction or an exponent keeps one.
    std::optional<std::string> field(std::string_view key) const;

    /// `field`, read as an integer.
    std::optional<std::int64_t> number(std::string_view key) const;

private:
    base::TextMap<std::string> values_;
};

}  // namespace client::join

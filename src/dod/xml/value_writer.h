#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dod/types.h"

namespace dod::xml {

/// By id, each instance's position in the document; `dom::kNoId` for one that is not written.
using Positions = std::span<const Id>;

/// The text by which the document names an instance; "null" for none and for one that is not written.
std::string referent_text(std::optional<Id> id, Positions positions);

/// The text with references in place of ampersands, angle brackets and double quotes.
std::string escape(std::string_view text);

/// The tag of the element that holds a value of this kind.
std::string_view tag_of(types::Kind kind);

/// What goes between the tags of a property element.
std::string write_value(const types::Variant& value, Positions positions);

}  // namespace dod::xml

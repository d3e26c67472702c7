#pragma once

#include <string_view>

#include "dod/types.h"
#include "dod/xml/element.h"

namespace dod::xml {

/// Makes a value of a property element. What is missing or unreadable takes a default, so it cannot fail.
using ValueReader = types::Variant (*)(Element);

/// The reader for elements with this tag; null for an unknown one. A Ref reads as none, since only the
/// whole document can say what it names.
ValueReader value_reader(std::string_view tag);

}  // namespace dod::xml

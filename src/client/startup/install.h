#pragma once

#include <string>
#include <string_view>

#include "base/files.h"

namespace client::install {

/// What an install lacks.
struct Missing {
    enum class Kind { Complete, NotInstalled, Incomplete };

    Kind kind = Kind::Complete;
    /// The folder, from the root of the install.
    std::string name;

    /// A sentence without a full stop.
    std::string text() const;
};

/// The first thing wrong with the install that an executable's folder belongs to.
Missing check(const base::Path& folder);

/// What is missing, and what the user can do about it.
std::string complaint(const Missing& missing);

}  // namespace client::install

namespace client::notice {

/// Tells the user why the program cannot go on.
void tell(std::string_view text);

}  // namespace client::notice

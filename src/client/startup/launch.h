#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "client/coregui/corescripts.h"
#include "client/web/join_wanted.h"

namespace client {

/// The folder that holds the running executable; "." when that cannot be found.
base::Path here();

/// Whether `TARNEL_DEV` is set, to any value.
bool dev_tools_allowed();

/// Whether a word ends as the name of a place or model file does.
bool names_a_place_file(std::string_view word);

/// How this run was asked for.
class Launch {
public:
    /// `arguments` lacks the program's name; `folder` holds the executable.
    Launch(std::vector<std::string> arguments, base::Path folder, bool development);

    const std::vector<std::string> arguments;
    const base::Path folder;
    /// Whether the development switches count.
    const bool development;
    /// The place that the arguments ask the site for, if they do.
    const std::optional<join::Wanted> wanted;

    /// Whether one argument is exactly `name`.
    bool has(std::string_view name) const;

    /// The argument after the first `name`, whatever it is.
    std::optional<std::string> after(std::string_view name) const;

    /// The first argument that is no switch and names a place or model file.
    std::optional<base::Path> place_file() const;

    /// The first argument that names a place file; a model file will not do.
    std::optional<base::Path> place_to_draw() const;

    /// The picture to write: the argument after `name`, unless that would overwrite a place or a model.
    base::Path picture(std::string_view name, std::string_view fallback) const;

    /// The base address of the site: the join's, or else the built-in one.
    std::string_view site_base() const;

    /// Notes the core-script year of the site's join script. The first that names a set stays.
    void the_site_asked_for(std::uint16_t year);

    /// The core scripts that the site wants, else those of the join, else those of "--coregui".
    corescripts::Set wanted_coregui() const;

private:
    std::optional<corescripts::Set> from_the_site_;
};

}  // namespace client

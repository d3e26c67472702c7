#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace client::corescripts {

/// A generation of the core scripts: the content folder's "scripts" or its "scripts2020".
class Set {
public:
    enum Year : std::uint16_t { Y2016 = 2016, Y2020 = 2020 };

    constexpr Set(Year year = Y2016) : year_(year) {}

    /// Reads "2016", "Y2016" or "legacy", or "2020", "Y2020" or "app", with any white space around it.
    static std::optional<Set> parse(std::string_view text);

    /// The set of a year that the site or a server names.
    static std::optional<Set> of_year(std::uint16_t year);

    /// 2016 or 2020.
    constexpr std::uint16_t year() const { return year_; }

    bool operator==(const Set&) const = default;

private:
    Year year_;
};

/// The content folder that belongs to an executable's folder: the first candidate that holds "scripts".
std::optional<base::Path> content_root(const base::Path& executable_folder);

/// Every ".lua" file below a folder, sorted component by component.
std::vector<base::Path> find_under(const base::Path& folder);

}  // namespace client::corescripts

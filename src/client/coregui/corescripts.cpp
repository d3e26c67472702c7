/*
 * Chooses the generation of core scripts and finds the folder that holds them.
 */
#include "client/coregui/corescripts.h"

#include <string>

#include "base/text.h"
#include "mobile/app.h"

namespace client::corescripts {

std::optional<Set> Set::parse(std::string_view text) {
    const std::string_view word = base::trim(text);
    if (word == "2016" || word == "Y2016" || word == "legacy") return Y2016;
    if (word == "2020" || word == "Y2020" || word == "app") return Y2020;
    return std::nullopt;
}

std::optional<Set> Set::of_year(std::uint16_t year) {
    // Goes through the text form so that `parse` alone decides what is known: 2016 gives Y2016,
    // and 2018 gives nothing.
    return parse(std::to_string(year));
}

std::optional<base::Path> content_root(const base::Path& executable_folder) {
    // Tried in this order; the last one is relative to the working directory, not to the
    // executable.
    const base::Path candidates[] = {
        executable_folder / "content",
        executable_folder / "../content",
        executable_folder / "../../assets/content",
        executable_folder / "../../../assets/content",
        "assets/content",
    };
    for (const base::Path& candidate : candidates) {
        // A content folder without "scripts" is passed over, even if it holds "scripts2020".
        if (base::is_folder(candidate / "scripts")) return candidate;
    }
    return std::nullopt;
}

std::vector<base::Path> find_under(const base::Path& folder) {
    return mobile::app::scripts_under(folder);
}

}  // namespace client::corescripts

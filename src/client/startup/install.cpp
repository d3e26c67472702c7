/*
 * Looks for the content folders that the player needs and words the outcome for the user. `check`
 * settles on one root, tests its folders in a fixed order and stops at the first that fails, so a
 * result names a single folder.
 */
#include "client/startup/install.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/print.h"

namespace client::install {

std::string Missing::text() const {
    if (kind == Kind::Complete) return "the install is complete";
    return name + (kind == Kind::NotInstalled ? " is not installed" : " is missing from the install");
}

Missing check(const base::Path& folder) {
    using enum Missing::Kind;
    const base::Path roots[] = {
        folder, folder / "..", folder / "../../assets", folder / "../../../assets", "assets", "."};
    // The first candidate that holds "content" wins, even if a later one is more complete. The
    // last two are relative to the working directory.
    const auto root =
        std::ranges::find_if(roots, [](const auto& at) { return base::is_folder(at / "content"); });
    if (root == std::end(roots)) return {NotInstalled, "content"};

    for (const char* name :
         {"content/fonts", "content/scripts", "content/sky", "content/textures", "content/animations"}) {
        // Listing the folder makes an empty one count as missing too.
        if (base::list_folder(*root / name).empty()) return {Incomplete, name};
    }
    if (!base::is_folder(*root / "platformcontent")) return {NotInstalled, "platformcontent"};
    const char* sky = "platformcontent/ios/textures/sky";
    if (!base::is_folder(*root / sky)) return {Incomplete, sky};
    return {};
}

std::string complaint(const Missing& missing) {
    return missing.text() +
           ".\nthe player will not run without its content. run the bootstrapper to install it, it downloads "
           "content and platformcontent.";
}

}  // namespace client::install

void client::notice::tell(std::string_view text) {
    base::print_error_lines(fmt::format("Tarnel: {}", text));
}

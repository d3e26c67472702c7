#include "client/web/user_folder.h"

#include <cstdlib>

namespace client {

std::optional<base::Path> user_folder(std::string_view name) {
    const char* root = std::getenv("LOCALAPPDATA");
    if (!root) root = std::getenv("HOME");
    if (!root) return std::nullopt;
    base::Path folder = base::Path(root) / "Tarnel" / name;
    if (!base::make_folders(folder)) return std::nullopt;
    return folder;
}

}  // namespace client

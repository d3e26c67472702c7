/*
 * Finds the folders that the build names through macros, and makes temporary ones that last as
 * long as their object.
 */
#include "support/folders.h"

#include <cstdlib>
#include <string>

#include "base/fatal.h"

namespace support {

std::filesystem::path source_folder() {
    return TARNEL_SOURCE_DIR;
}

std::filesystem::path bin_folder() {
    return TARNEL_BIN_DIR;
}

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X's in place, so the name must be a writable string.
    std::string name = std::filesystem::temp_directory_path() / "tarnel-test-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) base::fatal("cannot make a temporary folder");
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support

/*
 * Captures `errno` and words it; call `last` before anything else can overwrite the value.
 */
#include "base/io_error.h"

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace base {

IoError IoError::last() {
    return {errno};
}

std::string IoError::text() const {
    return fmt::format("{} (os error {})", std::generic_category().message(code), code);
}

}  // namespace base

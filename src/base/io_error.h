#pragma once

#include <string>

namespace base {

/// A failure that the operating system reported.
struct IoError {
    int code;  ///< An `errno` value.

    /// The error of the system call that just failed.
    static IoError last();

    /// Such as "No such file or directory (os error 2)".
    std::string text() const;

    bool operator==(const IoError&) const = default;
};

}  // namespace base

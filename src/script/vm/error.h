#pragma once

#include <string>

#include "base/result.h"

namespace script::vm {

/// Why a chunk did not compile, load or run.
struct VmError {
    enum class Kind { Compile, Script, NotBytecode };

    Kind kind;
    /// The compiler's message, or the VM's with its traceback.
    std::string text;
};

/// What the script engine answers.
template <class T = void>
using VmResult = base::Result<T, VmError>;

}  // namespace script::vm

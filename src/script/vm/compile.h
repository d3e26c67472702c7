#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "script/vm/error.h"

namespace script {

/// Where a chunk's source came from. It decides whether the chunk may call the site or open the microphone.
enum class Origin {
    /// A place, a server or anyone else.
    Place,
    /// The client's own content.
    Client,
    /// The engine's prelude, which only ever acts for its caller.
    Prelude,
};

/// A compiled chunk. The VM does not verify bytecode, so only the compiler can make one.
class Bytecode {
public:
    /// An empty chunk, which no state will run.
    Bytecode() = default;

    std::string_view bytes() const { return bytes_; }
    Origin origin() const { return origin_; }

private:
    friend struct Compiler;

    Bytecode(std::string bytes, Origin origin) : bytes_(std::move(bytes)), origin_(origin) {}

    std::string bytes_;
    Origin origin_ = Origin::Place;
};

/// Compiles for speed; errors name no lines.
vm::VmResult<Bytecode> compile(std::string_view source, Origin origin = Origin::Place);

/// Compiles so that errors and tracebacks name lines and functions.
vm::VmResult<Bytecode> compile_with_debug(std::string_view source, Origin origin = Origin::Place);

}  // namespace script

#include "script/vm/compile.h"

#include <Luau/Compiler.h>

namespace script {
namespace {

/// Globals whose members change. The VM would otherwise keep what `workspace.Name` was at load time.
constexpr const char* kMutableGlobals[] = {"game",   "Game", "workspace",          "Workspace",
                                           "script", "Enum", "__playerActionKeys", nullptr};

/// Built-ins that the engine replaces with its own, and those whose built-in forms would overflow on a
/// script's numbers where the guarded library functions do not (see `vm::guard_libraries`).
constexpr const char* kDisabledBuiltins[] = {"typeof",        "bit32.extract", "bit32.replace",
                                             "bit32.lrotate", "bit32.rrotate", nullptr};

}  // namespace

struct Compiler {
    int optimization_level;
    int debug_level;

    vm::VmResult<Bytecode> operator()(std::string_view source, Origin origin) const {
        Luau::CompileOptions options;
        options.optimizationLevel = optimization_level;
        options.debugLevel = debug_level;
        options.mutableGlobals = kMutableGlobals;
        options.disabledBuiltins = kDisabledBuiltins;
        std::string bytes = Luau::compile(std::string(source), options);
        // A failure comes as a zero byte, a colon, and the line with the message.
        if (bytes.front() == '\0')
            return base::fail(vm::VmError{vm::VmError::Kind::Compile, bytes.substr(2)});
        return Bytecode(std::move(bytes), origin);
    }
};

vm::VmResult<Bytecode> compile(std::string_view source, Origin origin) {
    return Compiler{.optimization_level = 2, .debug_level = 0}(source, origin);
}

vm::VmResult<Bytecode> compile_with_debug(std::string_view source, Origin origin) {
    return Compiler{.optimization_level = 1, .debug_level = 1}(source, origin);
}

}  // namespace script

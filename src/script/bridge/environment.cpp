/*
 * Turns script source into functions that run in environments of their own, and gives Lua the two
 * globals for loading modules. module_function checks the module, load_module compiles its source,
 * and chunk loads the bytecode with a fresh environment.
 */
#include "script/bridge/environment.h"

#include <fmt/format.h>

#include "script/binding/bind.h"
#include "script/core/tree.h"
#include "script/vm/sandbox.h"

namespace script::bridge {
namespace {

// Separate handles to one module give the same id, so it can serve as a key where the handles
// could not.
dod::Id module_key(const Handle& module) {
    return module.id();
}

vm::VmResult<Function> load_module(Context context, const Handle& module, const dod::types::Variant& source) {
    const Bytecode bytecode =
        TRY(compile_with_debug(*source.characters(), module.runtime().origin_of(source)));
    return chunk(context, module, module.full_name(), bytecode, module.id());
}

Outcome<Function> module_function(Context context, const Handle& module) {
    const dod::dom::Instance& instance = module.instance();
    const std::string& name = module.dom().name(module.id());
    if (!module.is_a("ModuleScript"_name)) {
        return fail(fmt::format("{} is a {}, not a ModuleScript", name, instance.class_name.text()));
    }
    // Must stay ahead of the next line, which dereferences the property, and of load_module, which
    // dereferences its characters.
    if (!tree::text_of(instance, "Source"_name)) return fail(name + " has no source");
    vm::VmResult<Function> function = load_module(context, module, *instance.get("Source"_name));
    // Compile and load errors are passed on as text, so they reach the script as an ordinary
    // failure of the call.
    if (!function) return fail(function.error().text);
    return *std::move(function);
}

constexpr Method kGlobals[] = {
    {"__module_key", bind<module_key>},
    {"__module_function", bind<module_function>},
};

}  // namespace

vm::VmResult<Function> chunk(Context context, const Handle& like, std::string_view name,
                             const Bytecode& bytecode, dod::Id script) {
    return vm::load(context, name, bytecode, vm::new_environment(context).set("script", like.child(script)));
}

void install_module_loader(Context context) {
    set_functions(context.globals(), kGlobals);
}

}  // namespace script::bridge

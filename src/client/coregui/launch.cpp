/*
 * Compiles the source of scripts in the tree and queues them on the VM. `awaits_launch` tells
 * which scripts are due, and `launch_once` marks them so that they are not due again. `launch`
 * itself looks at neither the mark nor `Disabled`, so callers must select first.
 */
#include "client/coregui/launch.h"

namespace client::coregui {
namespace {

using dod::Id;
using dod::dom::Instance;
using dod::types::Variant;
using script::vm::Vm;

const Variant* source_of(const Instance& script) {
    // A value of another type counts as no source, which lets the callers use `characters()`
    // without checking.
    const Variant* source = script.get_any({"Source"_name, "source"_name});
    return source && (source->is<dod::types::String>() || source->is<dod::types::ProtectedString>())
               ? source
               : nullptr;
}

script::vm::VmResult<> queue(const Vm& vm, Id id, std::string_view chunk_name, const Variant& source) {
    const script::Origin origin = vm.context().runtime().origin_of(source);
    // A compile error returns from here through TRY, so nothing is queued for that script.
    return vm.run_as(id, chunk_name, TRY(script::compile_with_debug(*source.characters(), origin)));
}

}  // namespace

bool is_script(const Instance& instance) {
    return instance.class_name == "Script"_name || instance.class_name == "LocalScript"_name;
}

bool awaits_launch(const Instance& script) {
    if (script.get_or("TarnelEngineStarted"_name, false) || script.get_or("Disabled"_name, false))
        return false;
    const Variant* source = source_of(script);
    return source && !base::trim_start(*source->characters()).empty();
}

bool launch(const Vm& vm, Id script, std::string_view chunk_name, Problems& problems) {
    const Variant* source = source_of(vm.context().runtime().dom().get(script));
    // A script without a source is no problem to report, just not started.
    if (!source) return false;
    const script::vm::VmResult<> queued = queue(vm, script, chunk_name, *source);
    if (!queued) problems.push_back({std::string(chunk_name), queued.error().text});
    return queued.has_value();
}

std::size_t launch_once(const Vm& vm, std::span<const Id> scripts, Problems& problems) {
    dod::dom::Dom& dom = vm.context().runtime().dom();
    std::size_t started = 0;
    for (const Id script : scripts) {
        // Marked before the launch, so a script that fails to compile is not tried again, nor its
        // problem repeated.
        dom.set(script, "TarnelEngineStarted"_name, true);
        const std::string name = dom.name(script);
        // Adds 1 for a queued script and 0 for a failed one.
        started += launch(vm, script, name, problems);
    }
    return started;
}

}  // namespace client::coregui

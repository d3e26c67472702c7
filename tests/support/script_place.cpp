/*
 * Builds a script state on a runtime with a recording host, and runs source in it, either at once
 * or as a queued script. Errors while building or in `start` are fatal, whereas `eval_in` returns
 * them as text.
 */
#include "support/script_place.h"

#include "base/fatal.h"

namespace support {
namespace {

template <class T>
T checked(script::vm::VmResult<T> result) {
    if (!result) base::fatal(result.error().text);
    return *std::move(result);
}

}  // namespace

// Each initialiser uses the member before it, so `host`, `runtime` and `vm` must stay declared in
// that order.
ScriptPlace::ScriptPlace(dod::dom::Dom tree, script::vm::Role role)
    : host(std::make_shared<script::host::Recorder>()),
      runtime(script::runtime::Runtime::with_host(std::move(tree), host)),
      vm(checked(script::vm::Vm::with_runtime(role, runtime, script::vm::default_identity(role)))) {}

std::string eval_in(const script::vm::Vm& vm, std::string_view source, script::Origin origin) {
    const auto chunk = script::compile_with_debug(source, origin);
    if (!chunk) return "error: " + chunk.error().text;
    const auto text = vm.eval_string("eval", *chunk);
    return text ? *text : "error: " + text.error().text;
}

void ScriptPlace::start(std::string_view source, script::Origin origin, std::string_view name) const {
    const script::Bytecode chunk = checked(script::compile_with_debug(source, origin));
    checked(vm.run_as(dom().insert("LocalScript"_name, name), name, chunk));
}

}  // namespace support

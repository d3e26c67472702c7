/*
 * Answers which side and mode a script runs in, starts core scripts and reads statistics. The mode
 * questions share one class check, and only the client and server answers depend on the context;
 * the others are fixed at compile time. A core script gets an instance in the tree, is made into a
 * function for it and is queued on the scheduler rather than called here.
 */
#include <fmt/format.h>

#include "script/bridge/environment.h"
#include "script/bridge/family.h"

namespace script::bridge {
namespace {

/// Every other class answers nil.
std::optional<bool> on_run_service(const Handle& self, bool answer) {
    return self.class_name() == "RunService"_name ? std::optional(answer) : std::nullopt;
}

template <bool Answer>
std::optional<bool> always(const Handle& self) {
    return on_run_service(self, Answer);
}

std::optional<bool> is_client(Context context, const Handle& self) {
    return on_run_service(self, context.is_client());
}

std::optional<bool> is_server(Context context, const Handle& self) {
    return on_run_service(self, !context.is_client());
}

Outcome<> add_core_script(Context context, const Handle& self, std::string_view name,
                          std::optional<Handle> parent) {
    TRY(self.require("AddCoreScriptLocal"));
    TRY(require_client_code(context, "ScriptContext", "AddCoreScriptLocal"));
    // Looked up before the instance is made, so an unknown name leaves the tree unchanged.
    const Bytecode* bytecode = self.runtime().find_script(name);
    if (!bytecode) return fail(fmt::format("{} is not a core script", name));

    // The instance comes first because chunk takes its id. Without a parent handle, the empty
    // optional is passed on as it is.
    const dod::Id script =
        tree::insert_named(self.dom(), "CoreScript"_name, name, parent.transform(&Handle::id));
    const vm::VmResult<Function> function = chunk(context, self, name, *bytecode, script);
    if (!function) return std::unexpected(Error::bare(function.error().text));
    context.scheduler().queue_call(context, *function);
    return {};
}

double get_statistic(const Handle& self) {
    constexpr std::string_view kStats = "game.Stats.";
    const std::string path = self.full_name();
    // The host is asked by the path below Stats: "game.Stats.A.B" becomes "A.B", and a path
    // elsewhere is passed whole.
    return self.runtime().host().stat(path.starts_with(kStats) ? path.substr(kStats.size()) : path);
}

constexpr Method kMethods[] = {
    {"__m_IsClient", bind<is_client>},
    {"__m_IsServer", bind<is_server>},
    {"__m_IsRunning", bind<always<true>>},
    {"__m_IsStudio", bind<always<false>>},
    {"__m_IsEdit", bind<always<false>>},
    {"__m_IsRunMode", bind<always<false>>},
    {"AddCoreScriptLocal", bind<add_core_script>, Callers::ClientCode},
    {"GetValue", bind<get_statistic>},
    {"ApplyLayout", bind<do_nothing>},
    {"flush", bind<do_nothing>},
};

}  // namespace

Family run_methods() {
    return kMethods;
}

}  // namespace script::bridge

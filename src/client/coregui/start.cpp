#include "client/coregui/start.h"

#include "client/coregui/appshell.h"
#include "client/coregui/launch.h"
#include "client/coregui/luau/remotes.luau.h"
#include "client/coregui/planting.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/players.h"
#include "client/coregui/services.h"
#include "client/coregui/tree.h"
#include "client/web/join_wanted.h"
#include "mobile/app.h"
#include "script/core/tree.h"

namespace client::coregui {
namespace {

using dod::Id;
using script::Origin;
using script::runtime::Runtime;
using script::vm::Vm;
using script::vm::VmError;
using script::vm::VmResult;

constexpr std::string_view kModules = "Modules";

base::Result<script::Bytecode> compile_file(const base::Path& file) {
    const std::string text = TRY_OR(base::fail("could not be read"), appshell::read_source(file));
    auto chunk = script::compile_with_debug(text, Origin::Client);
    if (!chunk) return base::fail(chunk.error().text);
    return *std::move(chunk);
}

std::size_t register_scripts(Runtime& runtime, const base::Path& folder, Problems& problems) {
    std::size_t registered = 0;
    for (const base::Path& file : corescripts::find_under(folder)) {
        std::string name = mobile::app::name_of(folder, file);
        if (name.starts_with(kModules)) continue;
        if (auto chunk = compile_file(file)) {
            runtime.add_script(std::move(name), *std::move(chunk));
            ++registered;
        } else {
            problems.push_back({std::move(name), chunk.error()});
        }
    }
    return registered;
}

void start_loading_script(const Vm& vm, Id core_gui, Problems& problems) {
    constexpr std::string_view kName = "LoadingScript";
    Runtime& runtime = vm.context().runtime();
    const script::Bytecode* chunk = runtime.find_script(kName);
    if (!chunk) return;
    const Id script = script::tree::insert_named(runtime.dom(), "CoreScript"_name, kName, core_gui);
    if (const auto queued = vm.run_as(script, kName, *chunk); !queued) {
        problems.push_back({std::string(kName), queued.error().text});
    }
}

VmResult<> answer_remotes(const Vm& vm) {
    return vm.run("remotes", TRY(script::compile(embedded::kRemotesLuau, Origin::Client)));
}

VmResult<> run_starter_script(const Vm& vm) {
    const script::Bytecode* chunk = vm.context().runtime().find_script("StarterScript");
    if (!chunk) return base::fail(VmError{VmError::Kind::Script, "StarterScript is missing"});
    return vm.run("StarterScript", *chunk);
}

void start_chat(const Vm& vm, const base::Path& folder, Problems& problems) {
    if (!base::is_folder(folder)) return;
    Runtime& runtime = vm.context().runtime();
    const base::Path modules = folder / "DefaultClientChatModules";
    const base::Path main = folder / "ChatScript.lua";
    plant_lua_tree(runtime, service(runtime.dom(), "Chat"_name), modules, "ClientChatModules");

    const Id script =
        child(runtime.dom(), TRY_OR(, player_scripts_of(runtime)), "LocalScript"_name, "ChatScript");
    give_source(runtime, script, main);
    for (const base::Path& entry : base::list_folder(folder)) {
        if (entry != modules && entry != main) plant_entry(runtime, script, entry);
    }
    launch(vm, script, "ChatScript", problems);
}

}  // namespace

VmResult<Vm> core_state(std::shared_ptr<Runtime> runtime) {
    return Vm::with_runtime(script::vm::Role::Core, std::move(runtime),
                            script::security::Identity::TarnelGameScript);
}

VmResult<Started> start_with(const std::shared_ptr<Runtime>& runtime, const base::Path& content,
                             corescripts::Set set, std::span<const std::string> arguments) {
    const bool is_2020 = set == corescripts::Set::Y2020;
    const base::Path folder = content / (is_2020 ? "scripts2020" : "scripts");

    const Sockets sockets = furnish(runtime->dom());
    const std::size_t modules = plant_modules(*runtime, sockets.modules, folder / kModules);
    if (is_2020) {
        plant_packages(*runtime, content);
        if (const auto wanted = join::Wanted::from_arguments(arguments)) {
            local_player(runtime->dom(), "", static_cast<std::int64_t>(wanted->user_id));
        }
    }
    Problems problems;
    const std::size_t registered = register_scripts(*runtime, folder, problems);

    Vm vm = TRY(core_state(runtime));
    start_loading_script(vm, sockets.core_gui, problems);
    if (const auto ran = answer_remotes(vm); !ran) problems.push_back({"remotes", ran.error().text});
    TRY(run_starter_script(vm));
    if (is_2020) start_chat(vm, folder / kModules / "Server/ClientChat", problems);
    std::ranges::move(start_player_scripts(vm, content), std::back_inserter(problems));
    return Started{std::move(vm), std::move(problems), registered, modules};
}

}  // namespace client::coregui

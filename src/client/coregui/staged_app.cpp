#include "client/coregui/staged_app.h"

#include "base/site_config.h"
#include "client/coregui/appshell.h"
#include "client/coregui/luau/shell.luau.h"
#include "client/coregui/planting.h"
#include "client/coregui/tree.h"

namespace client::staged_app {

using coregui::child;
using coregui::service;
using dod::Id;

Planted plant(script::runtime::Runtime& runtime, const base::Path& content, const base::Path& app) {
    dod::dom::Dom& dom = runtime.dom();
    dom.set(service(dom, "ContentProvider"_name), "BaseUrl"_name, std::string(base::kSiteBase) + "/");

    const Id workspace = service(dom, "Workspace"_name);
    const Id camera = child(dom, workspace, "Camera"_name, "Camera");
    dom.set(camera, "ViewportSize"_name, runtime.screen());
    dom.set(workspace, "CurrentCamera"_name, dod::types::Ref{camera});

    const Id players = service(dom, "Players"_name);
    const Id player = child(dom, players, "Player"_name, "Player");
    dom.set(player, "UserId"_name, std::int64_t{1});
    dom.set(players, "LocalPlayer"_name, dod::types::Ref{player});

    const Id gui = child(dom, service(dom, "CoreGui"_name), "ScreenGui"_name, "ZiduvoGui");
    const Id modules = child(dom, gui, "Folder"_name, "Modules");
    return {appshell::plant_areas(runtime, modules, app), coregui::plant_packages(runtime, content)};
}

script::vm::VmResult<script::Bytecode> shell_chunk() {
    return script::compile(embedded::kShellLuau, script::Origin::Client);
}

script::vm::VmResult<> start(const script::vm::Vm& vm, std::string_view name,
                             const script::Bytecode& starter) {
    return vm.run_as(vm.context().runtime().dom().insert("LocalScript"_name, "Mobile"), name, starter);
}

}  // namespace client::staged_app

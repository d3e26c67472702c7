#include "client/coregui/seed.h"

#include <fmt/format.h>

#include "client/coregui/appshell.h"
#include "client/coregui/staged_app.h"
#include "client/coregui/start.h"
#include "client/startup/logfile.h"
#include "client/web/cookies.h"
#include "client/web/flag_host.h"
#include "mobile/app.h"

namespace client {
namespace {

using logfile::Level;
using script::vm::Vm;
using script::vm::VmResult;
using staged_app::kStarter;

constexpr std::string_view kSessionCookie = ".VUDAZEVIZUZEZ";

std::shared_ptr<flags::Flags> flags_beside(const base::Path& executable_folder) {
    auto flags = std::make_shared<flags::Flags>();
    if (const auto settings = base::read_file(executable_folder / "ClientSettings/TarnelApp.json")) {
        const std::size_t learned = flags->learn_settings(base::as_text(*settings));
        logfile::report(Level::Info, fmt::format("flags: learned {} beside the app", learned));
    }
    return flags;
}

VmResult<> run_shell(const Vm& vm) {
    return vm.run("shell", TRY(staged_app::shell_chunk()));
}

VmResult<> start_source(const Vm& vm, std::string_view source) {
    return staged_app::start(vm, kStarter, TRY(script::compile_with_debug(source, script::Origin::Client)));
}

base::Result<void> start_scripts(const Vm& vm, const base::Path& app) {
    if (const auto ran = run_shell(vm); !ran) {
        return base::fail("the app could not be seeded: " + ran.error().text);
    }
    const auto source = base::read_file(app / kStarter);
    if (!source) return base::fail(fmt::format("{}: {}", kStarter, source.error().text()));
    if (const auto started = start_source(vm, base::as_text(*source)); !started) {
        return base::fail(appshell::failure_text(kStarter, started.error()));
    }
    return {};
}

std::string who_is_signed_in() {
    if (!cookies::store().holds(kSessionCookie)) return "nobody signed in yet";
    return fmt::format("{} kept from last time", kSessionCookie);
}

base::Result<Core> seed(const base::Path& executable_folder, uilayout::Pair screen,
                        Core::Clock::time_point now) {
    auto host = std::make_shared<flaghost::FlagHost>(flags_beside(executable_folder));
    const base::Path content =
        TRY_OR(base::fail("no content folder beside the app"), corescripts::content_root(executable_folder));
    const base::Path app = TRY_OR(base::fail("the lua app is not staged under " + content.string()),
                                  mobile::app::root_in(content));

    auto runtime = script::runtime::Runtime::with_host({}, std::move(host));
    runtime->set_screen(screen[0], screen[1]);
    const staged_app::Planted planted = staged_app::plant(*runtime, content, app);
    const std::size_t registered = appshell::register_scripts(*runtime, app);
    VmResult<Vm> vm = coregui::core_state(runtime);
    if (!vm) return base::fail(vm.error().text);
    TRY(start_scripts(*vm, app));

    logfile::report(Level::Info,
                    fmt::format("app: {} planted, {} packaged, {} registered, {}", planted.modules,
                                planted.packages, registered, who_is_signed_in()));
    return Core(std::move(runtime), *std::move(vm), executable_folder, now);
}

}  // namespace

base::Result<Core> seed_the_app(const base::Path& executable_folder, uilayout::Pair screen,
                                Core::Clock::time_point now) {
    base::Result<Core> core = seed(executable_folder, screen, now);
    if (!core) logfile::report(Level::Error, "app: " + core.error());
    return core;
}

}  // namespace client

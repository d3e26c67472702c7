#include "client/dev/app_test.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "base/print.h"
#include "client/coregui/appshell.h"
#include "client/coregui/corescripts.h"
#include "client/coregui/staged_app.h"
#include "client/coregui/start.h"
#include "client/dev/unattended.h"
#include "client/web/flag_host.h"
#include "mobile/app.h"

namespace client {
namespace {

using base::print;
using script::Origin;
using script::runtime::Runtime;
using script::vm::Vm;
using unattended::give_up;
using Arguments = std::span<const std::string>;

constexpr std::uint64_t kFrames = 240;

bool has(Arguments arguments, std::string_view name) {
    return std::ranges::find(arguments, name) != arguments.end();
}

template <class Item>
std::span<const Item> first(const std::vector<Item>& items, std::size_t most) {
    return std::span(items).first(std::min(items.size(), most));
}

std::string tally(const appshell::Built& built) {
    return fmt::format("compiled {} of {}", built.compiled, built.compiled + built.problems.size());
}

void print_failures(const appshell::Built& built, std::size_t most) {
    for (const auto& [name, message] : first(built.problems, most))
        print(fmt::format("  {}: {}", name, message));
}

void check_the_app(const base::Path& app) {
    const mobile::app::Found found = mobile::app::survey(app);
    print(
        fmt::format("app: {} modules, entries {}, missing {}", found.scripts, found.present, found.missing));
    const appshell::Built built = appshell::build(app);
    print(fmt::format("{}, {} bytes", tally(built), built.bytes));
    print_failures(built, 10);
}

void check_the_packages(const base::Path& content) {
    const std::optional<base::Path> packages = mobile::app::packages_in(content);
    if (!packages) return print("packages: none staged, so RARozu will not resolve");
    const appshell::Built built = appshell::build(*packages);
    print("packages: " + tally(built));
    print_failures(built, 5);
}

std::shared_ptr<flags::Flags> staged_flags(const base::Path& executable_folder) {
    auto flags = std::make_shared<flags::Flags>();
    const auto settings = base::read_file(executable_folder / "../../assets/ClientSettings/TarnelApp.json");
    print(settings ? fmt::format("flags: learned {}", flags->learn_settings(base::as_text(*settings)))
                   : "flags: no settings file staged");
    return flags;
}

void run_shell(const Vm& vm) {
    const auto chunk = staged_app::shell_chunk();
    if (!chunk) return print("shell would not compile: " + chunk.error().text);
    if (const auto ran = vm.run("shell", *chunk); !ran) print("shell: " + ran.error().text);
}

/// False when there is no starter to try.
bool try_starter(const Vm& vm, const base::Path& app, std::string_view name) {
    const auto source = base::read_file(app / name);
    if (!source) {
        print("starter: " + source.error().text());
        return false;
    }
    const auto chunk = script::compile_with_debug(base::as_text(*source), Origin::Client);
    if (!chunk) {
        print("starter would not compile: " + chunk.error().text);
        return false;
    }
    const auto started = staged_app::start(vm, name, *chunk);
    print("starter: " + (started ? "ran" : started.error().text));
    return true;
}

void run_frames(const Vm& vm) {
    vm.run_frames(vm.scheduler(), kFrames);
    const std::vector<std::string>& errors = vm.scheduler().errors();
    print(fmt::format("errors after {} frames: {}", kFrames, errors.size()));
    for (const std::string& error : first(errors, 5)) print("  " + error);
}

void probe(const Vm& vm, Arguments arguments) {
    const auto option = std::ranges::find(arguments, "--app-eval");
    if (arguments.end() - option < 2) return;
    const auto chunk = script::compile(option[1], Origin::Client);
    if (!chunk) return print("PROBE would not compile " + chunk.error().text);
    const auto answer = vm.eval_string("probe", *chunk);
    print(answer ? "PROBE " + *answer : "PROBE failed " + answer.error().text);
}

void run_the_app(const std::shared_ptr<Runtime>& runtime, const base::Path& app, Arguments arguments) {
    print(fmt::format("registered {} scripts by name", appshell::register_scripts(*runtime, app)));
    const auto vm = coregui::core_state(runtime);
    if (!vm) return print("vm: " + vm.error().text);
    run_shell(*vm);
    const bool master = has(arguments, "--mobile-master");
    if (!try_starter(*vm, app, master ? "Mobile/MobileStarterScript.lua" : staged_app::kStarter)) return;
    run_frames(*vm);
    probe(*vm, arguments);
}

}  // namespace

int app_test(const base::Path& executable_folder, Arguments arguments) {
    const base::Path content = TRY_OR(give_up("no content folder next to the executable"),
                                      corescripts::content_root(executable_folder));
    const base::Path app =
        TRY_OR(give_up("the lua app is not staged under " + content.string()), mobile::app::root_in(content));
    check_the_app(app);
    check_the_packages(content);

    const auto runtime = Runtime::create();
    const staged_app::Planted planted = staged_app::plant(*runtime, content, app);
    print(fmt::format("tree: {} under ZiduvoGui.Modules, {} under CorePackages", planted.modules,
                      planted.packages));
    if (has(arguments, "--run")) {
        runtime->set_host(std::make_shared<flaghost::FlagHost>(staged_flags(executable_folder)));
        run_the_app(runtime, app, arguments);
    }
    return 0;
}

}  // namespace client

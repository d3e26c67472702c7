/*
 * Measures the script engine by ratios, so that the speed of the machine largely cancels out. The
 * math figure runs one piece of bytecode in the engine and in a plain Luau state. The others
 * express a cost in units, by way of `unit_loop` or `script_units`. Those about single statements
 * share `units_in_a_large_tree`, which fills a place before measuring, so that work that grows
 * with the tree would show.
 */
#include <lualib.h>

#include "script/vm/sandbox.h"
#include "support/figure.h"
#include "units.h"

namespace {

using support::ScriptPlace;

const bench::Figure kWake("script: waking one of 1,000 coroutines, in units", bench::at_most(15), [] {
    constexpr int kCoroutines = 1000;
    const ScriptPlace place;
    for (int count = 0; count < kCoroutines; ++count) place.start("while true do task.wait() end");
    // Runs ahead of the clock, so that starting the coroutines is not counted as waking them.
    place.run_frames();
    // One frame wakes all 1,000 coroutines, so `kUnitsPerLoop` / 1,000 frames make `kUnitsPerLoop`
    // wakes, and the ratio is the units for one wake. The division is of integers, so it comes out
    // exact only for multiples of 1,000.
    return bench::ratio([&] { place.run_frames(bench::kUnitsPerLoop / kCoroutines); },
                        bench::unit_loop(place));
});

const bench::Figure kMath("script: math in a script's environment, over plain Luau", bench::at_most(1.2), [] {
    // Compiled once and loaded into both machines, so a difference in time comes from where the
    // code runs and not from how it was compiled.
    const script::Bytecode chunk =
        script::compile(
            "local sum = 0 for i = 1, 500000 do sum += math.floor(math.sqrt(i)) + math.abs(-i) end")
            .value();
    const ScriptPlace place;
    const script::Context context = place.context();
    const script::Function ours =
        script::vm::load(context, "loop", chunk, script::vm::new_environment(context)).value();

    const std::unique_ptr<lua_State, decltype(&lua_close)> plain(luaL_newstate(), lua_close);
    // The order matters: the libraries have to be in the globals before `luaL_sandbox` makes those
    // read-only. `luaL_sandboxthread` then gives the thread a writable table of its own in front
    // of them.
    luaL_openlibs(plain.get());
    luaL_sandbox(plain.get());
    luaL_sandboxthread(plain.get());
    luau_load(plain.get(), "loop", chunk.bytes().data(), chunk.bytes().size(), 0);
    return bench::ratio([&] { ours.call(context); },
                        [&] {
                            // `luau_load` left the function on top of the stack and `lua_call`
                            // pops what it calls, so a copy is called. The stack is as high after
                            // a round as before it, and the function is there for the next.
                            lua_pushvalue(plain.get(), -1);
                            lua_call(plain.get(), 0, 0);
                        });
});

// The statement can use `run` and `part`, which are locals of the setup, so reaching them costs no
// lookup among the globals. The services give `game` many children, which matters to a
// `GetService` that would search them.
double units_in_a_large_tree(std::string_view statement) {
    const ScriptPlace place;
    place.eval(R"(
        for _ = 1, 100000 do Instance.new("Part", workspace) end
        for _, name in { "Players", "Lighting", "ReplicatedFirst", "ReplicatedStorage", "StarterGui", "StarterPack",
            "StarterPlayer", "SoundService", "Teams", "Chat", "CoreGui", "GuiService", "UserInputService" } do
            game:GetService(name)
        end)");
    return bench::script_units(place, R"(
        local run = game:GetService("RunService")
        local part = Instance.new("Part", workspace)
        part.Size, part.CFrame, part.CanCollide, part.Transparency = Vector3.zero, CFrame.new(), true, 0.5)",
                               statement);
}

const bench::Figure kRead("script: a property read, in units", bench::at_most(1.5),
                          [] { return units_in_a_large_tree("sink = part.Transparency"); });

const bench::Figure kWrite("script: a property write that nobody hears, in units", bench::at_most(1.1),
                           [] { return units_in_a_large_tree("part.Transparency = _"); });

const bench::Figure kIsA("script: IsA, in units", bench::at_most(2.5),
                         [] { return units_in_a_large_tree("sink = part:IsA('BasePart')"); });

// All three steps count as one statement. The part is destroyed each time, so the tree does not
// grow during the measurement.
const bench::Figure kLifetime("script: Instance.new, parenting and Destroy, in units", bench::at_most(10),
                              [] {
                                  return units_in_a_large_tree(
                                      "sink = Instance.new('Part') sink.Parent = workspace sink:Destroy()");
                              });

// The setup has fetched this service already, so this measures finding it and not creating it.
const bench::Figure kGetService("script: GetService, in units", bench::at_most(3),
                                [] { return units_in_a_large_tree("sink = game:GetService('RunService')"); });

const bench::Figure kIsClient("script: IsClient, in units", bench::at_most(3),
                              [] { return units_in_a_large_tree("sink = run:IsClient()"); });

}  // namespace

#include "script/vm/vm.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "script/bridge/family.h"
#include "script/vm/shell.h"
#include "support/script_place.h"

namespace script::vm {
namespace {

using support::ScriptPlace;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Bytecode chunk(std::string_view source) {
    return compile_with_debug(source).value();
}

TEST(Vm, TrimsTheLibrariesByRole) {
    for (const Role role : {Role::Core, Role::Server, Role::Local, Role::Anonymous}) {
        const Vm vm = Vm::create(role).value();
        EXPECT_EQ(vm.global_is_absent("debug"), role != Role::Core);
        EXPECT_EQ(vm.context().is_client(), role != Role::Server);
        for (const char* name : {"loadstring", "getfenv", "setfenv", "collectgarbage", "game"}) {
            EXPECT_TRUE(vm.global_is_absent(name)) << name;
        }
        EXPECT_TRUE(vm.run(
            "old", chunk("assert(string.gfind == string.gmatch and math.mod == math.fmod and os.date)")));
        EXPECT_THAT(vm.run("frozen", chunk("string.more = 1")).error().text, HasSubstr("readonly table"));
    }
}

TEST(Vm, TellsItsThreeKindsOfErrorApart) {
    const Vm vm = Vm::create(Role::Core).value();
    EXPECT_EQ(compile("local = 1").error().kind, VmError::Kind::Compile);
    EXPECT_EQ(vm.run("empty", Bytecode()).error().text, "that chunk is not bytecode");
    const VmError failure = vm.run("Door", chunk("\nerror('stuck')")).error();
    EXPECT_EQ(failure.kind, VmError::Kind::Script);
    EXPECT_EQ(failure.text, "Door:2: stuck\nDoor:2");
    EXPECT_FALSE(vm.run("waits", chunk("wait()")));
    EXPECT_EQ(vm.scheduler().pending(), 0u);
}

TEST(Vm, CopiesResultsOut) {
    const Vm vm = Vm::create(Role::Core).value();
    EXPECT_EQ(vm.eval_string("none", chunk("")).value(), "");
    EXPECT_EQ(vm.eval_string("number", chunk("return 2.5, 1")).value(), "2.5");
    const Returned inner{Returned::List{{2.0}}};
    EXPECT_THAT(vm.eval_values("many", chunk("return {true, {2}}, 'x', nil")).value(),
                ElementsAre(Returned{Returned::List{{true}, inner}}, Returned{"x"}, Returned{}));

    Returned eight_deep{"table"};
    for (int depth = 0; depth < 8; ++depth) eight_deep = {Returned::List{eight_deep}};
    EXPECT_THAT(vm.eval_values("loop", chunk("local t = {} t[1] = t return t")).value(),
                ElementsAre(eight_deep));
}

TEST(Vm, ScriptsStartAtTheNextStepAndShareOnlyG) {
    const ScriptPlace place;
    place.start("mine = 1 _G.first = script.Name", Origin::Place, "First");
    place.start("_G.second = tostring(mine)");
    EXPECT_EQ(place.eval("return _G.first"), "");
    place.run_frames();
    EXPECT_EQ(place.eval("return _G.first .. _G.second"), "Firstnil");
}

TEST(Vm, NoScriptReadsAStaleGlobal) {
    const ScriptPlace place;
    place.eval("config = { level = 1 }");
    place.start(R"(
        function _G.read()
            return `{workspace.Name} {script.Name} {config.level} {_G.x} {Enum.Axis.X} {math.abs(-1)}`
        end
        script.Name = "b")");
    place.run_frames();
    place.eval("workspace.Name, config.level, _G.x, Enum.Axis.X = 'a', 2, 3, 4");
    EXPECT_EQ(place.eval("return _G.read()"), "a b 2 3 4 1");
    place.eval("math = { abs = function() return 5 end }");
    EXPECT_EQ(place.eval("return _G.read()"), "a b 2 3 4 5");
}

TEST(Vm, AdoptsLooseRootsOnce) {
    dod::dom::Dom tree;
    tree.insert("Part"_name, "A");
    tree.insert("Folder"_name, "Workspace");
    const ScriptPlace place(std::move(tree));
    const Vm second = Vm::with_runtime(Role::Local, place.runtime, security::Identity::GameScript).value();
    std::vector<std::string> names;
    for (const dod::Id id : place.dom().children(*place.dom().roots().first()))
        names.push_back(place.dom().name(id));
    EXPECT_THAT(names, ElementsAre("A", "Workspace", "settings", "Stats", "DodUtility"));
    EXPECT_EQ(place.eval("return workspace.ClassName"), "Folder");
}

TEST(Vm, LeavesNothingInARuntimeThatOutlivesIt) {
    const ScriptPlace place;
    place.eval("game.Changed:Connect(function(name) _G.heard = name end)");
    {
        const Vm other = Vm::with_runtime(Role::Local, place.runtime, security::Identity::GameScript).value();
        ASSERT_TRUE(other.run("busy", chunk(R"(
            held = Instance.new("InputObject")
            game.Changed:Connect(error)
            task.spawn(game.Changed.Wait, game.Changed)
            task.delay(1, error, {}))")));
        place.eval("game.Name = 'Renamed'");
        place.run_frames();
    }
    EXPECT_EQ(place.runtime->signals().total_connections(), 1u);
    EXPECT_EQ(place.scheduler().pending(), 0u);
    EXPECT_EQ(place.eval("return _G.heard"), "Name");
    EXPECT_THAT(place.scheduler().errors(), IsEmpty());
}

Outcome<std::string_view> guarded(Context context) {
    TRY(bridge::require_client_code(context, "DataModel", "HttpGet"));
    return "allowed";
}

TEST(Vm, OnlyTheClientsOwnChunksPassTheirGate) {
    const ScriptPlace place;
    place.context().globals().set("guarded",
                                  closure(place.context(), {"guarded", bind<guarded>}, /*pass=*/true));
    const auto refused = HasSubstr("HttpGet (of DataModel) requires TarnelScriptSecurity");
    EXPECT_EQ(place.eval("function call(f) return f() end return select(2, pcall(guarded))"), "allowed");
    for (const char* attempt :
         {"return guarded()", "return select(2, pcall(guarded))", "return coroutine.wrap(guarded)()",
          "return call(function() return guarded() end)"}) {
        EXPECT_THAT(place.eval(attempt, Origin::Place), refused) << attempt;
    }
    EXPECT_THAT(place.vm.run("@forged", chunk("guarded()")).error().text, refused);

    const dod::Id game = tree::data_model(place.dom());
    const dod::Id own = place.dom().insert("ModuleScript"_name, "Own", game);
    place.dom().set(own, "Source"_name, "return guarded()");
    place.runtime->mark_own_sources(own);
    const dod::Id copy = place.dom().insert("ModuleScript"_name, "Copy", game);
    place.dom().set(copy, "Source"_name, *place.dom().get(own).get("Source"_name));
    EXPECT_EQ(place.eval("return require(game.Copy)"), "allowed");
    place.dom().set(place.dom().insert("ModuleScript"_name, "Alike", game), "Source"_name,
                    "return guarded()");
    place.dom().set(own, "Source"_name, "return (guarded())");
    EXPECT_THAT(place.eval("return require(game.Alike)"), refused);
    EXPECT_THAT(place.eval("return require(game.Own)"), refused);
}

TEST(Vm, AShortOwnSourceKeepsItsOriginWhereverItsValueMovesAndLendsItToNoOther) {
    const ScriptPlace place;
    dod::dom::Dom& dom = place.dom();
    const dod::Id game = tree::data_model(dom);
    const dod::Id own = dom.insert("ModuleScript"_name, "Own", game);
    dom.set(own, "Source"_name, "return {}");
    place.runtime->mark_own_sources(own);
    // Enough further properties that the instance's values move.
    for (int more = 0; more < 40; ++more) dom.set(own, dod::Name(fmt::format("Extra{}", more)), more);
    EXPECT_EQ(place.runtime->origin_of(*dom.get(own).get("Source"_name)), Origin::Client);
    // The next instance takes the destroyed one's room for its values.
    dom.destroy(own);
    const dod::Id next = dom.insert("ModuleScript"_name, "Next", game);
    dom.set(next, "Source"_name, "error('x')");
    EXPECT_EQ(place.runtime->origin_of(*dom.get(next).get("Source"_name)), Origin::Place);
}

TEST(Shell, PassesTheLifecycleOnToScripts) {
    using mobile::lifecycle::Event;
    const ScriptPlace place;
    place.eval(R"(
        camera = Instance.new("Camera")
        Instance.new("GuiService", game).ShowLeaveConfirmation:Connect(function() asked = true end))");
    shell::Shell shell{mobile::lifecycle::Lifecycle(mobile::surface::Surface(800, 600, "", 1))};
    for (const Event event : {Event::Start, Event::GraphicsReady, Event::LowMemory, Event::Back}) {
        shell.handle(place.vm, *place.runtime, event);
    }
    shell::Shell::touch_device(place.dom(), true);
    place.run_frames();
    EXPECT_TRUE(shell.active);
    EXPECT_EQ(place.eval("return `{camera.ViewportSize} {asked} {game.UserInputService.TouchEnabled}`"),
              "800, 600 true true");
    EXPECT_THAT(shell.handle(place.vm, *place.runtime, Event::Pause), testing::Not(IsEmpty()));
    EXPECT_FALSE(shell.active);
}

}  // namespace
}  // namespace script::vm

/*
 * Runs Luau against a live runtime and checks what scripts observe: event order, object lifetimes,
 * player and camera state, loading flags, voice and access rights. A script connects through
 * `listen`, the test calls the runtime directly, and `heard_next_frame` runs a frame and returns
 * what the handlers wrote. The `heard` table is shared by handlers and tests and emptied at each
 * reading. The last few tests need no fixture and check lookup tables and text parsing.
 */
#include "script/core/runtime.h"

#include <gmock/gmock.h>

#include "script/core/assetdelivery.h"
#include "script/core/completion.h"
#include "script/core/events.h"
#include "script/core/loaded.h"
#include "script/core/voicechat.h"
#include "support/script_place.h"

namespace script::runtime {
namespace {

using dod::types::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

class RuntimeTest : public testing::Test, public support::ScriptPlace {
protected:
    RuntimeTest() {
        // `heard` and `listen` are globals so that later chunks in the same state can reach them.
        run(R"(heard = {}
            function listen(instance, ...)
                for _, event in { ... } do
                    instance[event]:Connect(function(value) table.insert(heard, `{instance}.{event}({value})`) end)
                end
            end)");
    }

    // A chunk that returns nothing evaluates to an empty text, while an error comes back as its
    // message, so this also fails on script errors.
    void run(std::string_view source) { EXPECT_EQ(eval(source), ""); }
    dod::Id first(dod::Name class_name) { return dom().find_class(class_name).value(); }

    std::string heard_next_frame() {
        // The half second is also the value the frame events report.
        vm.run_for(scheduler(), 0.5f);
        return eval("local text = table.concat(heard, ' ') table.clear(heard) return text");
    }

    void make_local_player() {
        // The right-hand sides are evaluated before anything is assigned, so the two globals must
        // be set in a statement of their own before the next one uses them.
        run(R"(player, humanoid = Instance.new("Player"), Instance.new("Humanoid", Instance.new("Model"))
            Instance.new("Players", game).LocalPlayer, player.Character = player, humanoid.Parent)");
    }
};

TEST_F(RuntimeTest, AFrameFiresEventsThenChangesThenThePulse) {
    run(R"(listen(Instance.new("RunService"), "Heartbeat", "Stepped", "RenderStepped")
        listen(Instance.new("Part"), "Changed", "Touched"))");
    // The change is noted before the touches yet heard after them, so the order comes from the
    // frame and not from the calls. An id with no instance reaches the handler as nil.
    runtime->note_changed(first("Part"_name), "Size"_name);
    runtime->note_event(first("Part"_name), "Touched"_name, first("Workspace"_name));
    runtime->note_event(first("Part"_name), "Touched"_name, 1'000'000);
    EXPECT_EQ(heard_next_frame(),
              "Part.Touched(Workspace) Part.Touched(nil) Part.Changed(Size) "
              "RunService.RenderStepped(0.5) RunService.Stepped(0.5) RunService.Heartbeat(0.5)");
}

TEST_F(RuntimeTest, ANewChildIsToldToEveryAncestor) {
    run(R"(Instance.new("Part", workspace)
        listen(game, "ChildAdded", "DescendantAdded")
        listen(workspace, "ChildAdded", "DescendantAdded"))");
    // The parent hears both events; ancestors above it hear DescendantAdded alone, nearest first.
    runtime->fire_child_added(context(), first("Workspace"_name), first("Part"_name));
    EXPECT_EQ(heard_next_frame(),
              "Workspace.ChildAdded(Part) Workspace.DescendantAdded(Part) game.DescendantAdded(Part)");
}

TEST_F(RuntimeTest, AnImmediateFireSurvivesItsHandlersAndReleasesWaiters) {
    // One handler yields, one connects new listeners while the event is firing, and a third thread
    // waits. The new listeners must not hear the firing that created them, or `game.Changed(7)`
    // would appear below.
    run(R"(game.Changed:Connect(function() task.wait() end)
        game.Changed:Connect(function() listen(game, "Changed") table.insert(heard, "second") end)
        task.spawn(function() table.insert(heard, "woke " .. game.Changed:Wait()) end))");
    runtime->signals().fire_now(context(), first("DataModel"_name), "Changed"_name, 7);
    // Handlers have run by the time fire_now returns, but the waiting thread resumes in the next
    // frame.
    EXPECT_EQ(eval("return #heard"), "1");
    EXPECT_EQ(heard_next_frame(), "second woke 7");
    EXPECT_THAT(scheduler().errors(), testing::IsEmpty());
}

TEST_F(RuntimeTest, CompletionSkipsWhatWasDisconnected) {
    // Connector and callback work on this one table, so the callback sees connections made and
    // dropped through the connector.
    const Table handlers(context());
    context().globals().set("completed", signal::completion_connector(context(), handlers));
    context().globals().set("finish", signal::completion_callback(context(), handlers));
    // The first handler drops the second while the callback is still going through them. Had
    // `error` been called, it would have raised. `second` is declared beforehand so that both
    // closures capture it, and the lower-case `connect` is called without a self.
    run(R"(local second
        completed:Connect(function(status) second:Disconnect() table.insert(heard, status) end)
        second = completed.connect(error)
        completed:Connect(function() table.insert(heard, tostring(second.Connected)) end)
        finish("done"))");
    EXPECT_EQ(heard_next_frame(), "done false");
    EXPECT_THAT(eval("completed:Connect('x')"), HasSubstr("Connect wants a function"));
}

TEST_F(RuntimeTest, ARetiredInputObjectLastsWhileAScriptHoldsIt) {
    run("held = Instance.new('InputObject', game)");
    const dod::Id object = first("InputObject"_name);
    // Retiring takes the object out of the tree at once but puts off destroying it while a script
    // holds a handle. Release is noticed by garbage collection, so each check needs a full
    // collection first.
    runtime->input_objects().retire(dom(), object);
    vm.collect_all();
    EXPECT_EQ(eval("return `{held.Parent} {held == held}`"), "nil true");
    EXPECT_FALSE(dom().get(object).destroyed);
    run("held = nil");
    vm.collect_all();
    EXPECT_TRUE(dom().get(object).destroyed);
}

// A method's answer counts its InputObject as any other road to a script does.
TEST_F(RuntimeTest, AnInputObjectThatAMethodAnswersLastsWhileAScriptHoldsIt) {
    run("local o = Instance.new('InputObject', game) o.Name = 'Mouse' held = game:GetMouse()");
    const dod::Id object = first("InputObject"_name);
    // This drops the handle `o`, so what GetMouse answered has to keep the object alive by itself.
    vm.collect_all();
    runtime->input_objects().retire(dom(), object);
    vm.collect_all();
    EXPECT_FALSE(dom().get(object).destroyed);
}

TEST_F(RuntimeTest, AnswersForTheLocalPlayer) {
    EXPECT_TRUE(runtime->auto_rotate() && !runtime->walk_wanted() && !runtime->local_user_id());
    make_local_player();
    dom().set(first("Player"_name), "UserId"_name, -5);
    EXPECT_EQ(runtime->local_user_id(), -5);
    // An infinite WalkSpeed falls back to 16. A Kicked that is true instead of a text gives an
    // empty reason. Chat is trimmed of Unicode spaces too, and a message of nothing but blanks is
    // dropped.
    run(R"(humanoid.Jump, humanoid.WalkSpeed, humanoid.MoveDirection = true, 1 / 0, Vector3.new(0, 0, 2)
        player.Kicked = true
        game.Players:Chat("\u{3000}hello ") game.Players:Chat(" \n"))");
    // Reading the jump clears it, so one press gives one jump.
    EXPECT_TRUE(runtime->jump_wanted());
    EXPECT_FALSE(runtime->jump_wanted());
    EXPECT_EQ(runtime->walk_wanted()->speed, 16);
    EXPECT_THAT(runtime->kicked(), ElementsAre(std::pair(first("Player"_name), "")));
    EXPECT_THAT(runtime->take_said(), ElementsAre("hello"));
    // A direction that is not a number cancels the walk instead of passing NaN on to movement.
    run("humanoid.MoveDirection = Vector3.new(0 / 0)");
    EXPECT_FALSE(runtime->walk_wanted());
}

TEST_F(RuntimeTest, AimsTheWalkAtUnitLength) {
    make_local_player();
    run("camera = Instance.new('Camera')");
    // The camera looks along positive x and downwards. Relative walking drops the downward part,
    // so forward (0, 0, -2) becomes (1, 0, 0) and right becomes (0, 0, 1).
    runtime->place_the_camera({0, 3, 0}, {4, 0, 0});
    const auto aimed = [&](Vector3 direction, bool relative) {
        runtime->aim_walk(first("Humanoid"_name), direction, relative);
        return runtime->walk_wanted()->direction;
    };
    EXPECT_EQ(aimed({0.5f, 0, 0}, false), (Vector3{1, 0, 0}));
    EXPECT_EQ(aimed({0, 0, -2}, true), (Vector3{1, 0, 0}));
    EXPECT_EQ(aimed({1, 0, 0}, true), (Vector3{0, 0, 1}));
    // An infinite direction cannot be scaled to unit length, so it gives zero.
    EXPECT_EQ(aimed({INFINITY, 0, 0}, false), Vector3{});
}

TEST_F(RuntimeTest, ReadsAndWritesTheCameraAndTheSettings) {
    run("camera = Instance.new('Camera') listen(camera, 'Changed')");
    runtime->place_the_camera({0, 0, 10}, {});
    // The seat keeps the direction but not the distance: the target comes back one stud ahead.
    EXPECT_EQ(runtime->camera_seat()->target, (Vector3{0, 0, 9}));
    EXPECT_EQ(runtime->camera_seat()->field_of_view, 70);
    // Looking straight down runs parallel to the up vector, which leaves sideways undefined. The
    // result keeps x as right and turns the top of the view towards negative z.
    EXPECT_EQ(looking_from({0, 5, 0}, {}), (dod::types::Rotation{1, 0, 0, 0, 0, 1, 0, -1, 0}));
    runtime->set_screen(640, 480);
    // Setting the same size again must not fire Changed a second time.
    runtime->set_screen(640, 480);
    EXPECT_EQ(heard_next_frame(), "Camera.Changed(ViewportSize)");
    run("camera.CFrame = CFrame.new(0 / 0, 0, 0) settings().UserGameSettings.MasterVolume = 3");
    // A camera placed at NaN has no seat. Volume is held to 1 at most, and NaN falls back to 0.5.
    EXPECT_FALSE(runtime->camera_seat());
    EXPECT_EQ(runtime->master_volume(), 1);
    run("settings().UserGameSettings.MasterVolume = 0 / 0");
    EXPECT_EQ(runtime->master_volume(), 0.5f);
}

TEST_F(RuntimeTest, LoadingFlagsFireOnceOnTheServiceOfTheirName) {
    // The existing service goes by another name, so `game.ReplicatedFirst` below depends on the
    // call in between.
    run("Instance.new('ReplicatedFirst', game).Name = 'Other' listen(game, 'Loaded')");
    loaded::replicated_first(*runtime);
    run("listen(game.ReplicatedFirst, 'FinishedReplicating')");
    // The second round repeats both calls, yet each event is heard once. The flag reads false
    // before the first round's calls and true after them.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(loaded::finished_replicating(*runtime), round == 1);
        loaded::set_loaded(context(), *runtime);
        loaded::finish_replicating(context(), *runtime);
    }
    EXPECT_EQ(heard_next_frame(), "game.Loaded(nil) ReplicatedFirst.FinishedReplicating(nil)");
}

TEST_F(RuntimeTest, VoiceIsOnByPlaceOrByHost) {
    // User 1 has a state from the host; user 2 depends on the place's default.
    host->with_voice(1, host::kVoiceMuted);
    EXPECT_EQ(voicechat::state_of(*runtime, 1), host::kVoiceMuted);
    EXPECT_FALSE(voicechat::enabled_for(*runtime, 2));
    voicechat::set_default_voice(dom(), true);
    EXPECT_TRUE(voicechat::enabled_for(*runtime, 2));
    run("listen(Instance.new('PlatformService'), 'VoiceChatUserTalkingStart')");
    voicechat::talking_changed(context(), *runtime, 42, true);
    // The end of talking must not fire the start event.
    voicechat::talking_changed(context(), *runtime, 43, false);
    EXPECT_EQ(heard_next_frame(), "PlatformService.VoiceChatUserTalkingStart(42)");
}

TEST(Runtime, StatesOfTwoIdentitiesShareTheServicesAndKeepTheirOwnRights) {
    const support::ScriptPlace place;
    const vm::Vm game =
        vm::Vm::with_runtime(vm::Role::Local, place.runtime, security::Identity::GameScript).value();
    const auto in_game = [&](std::string_view source) {
        return support::eval_in(game, source, Origin::Place);
    };
    // The second round asks the runtime for what the first one made it remember.
    for (int round = 0; round < 2; ++round) {
        // The first state finds CoreGui, then the second is refused it in both rounds. Rights must
        // be checked for the caller each time and not remembered with the service.
        EXPECT_EQ(place.eval("return game:GetService('CoreGui').ClassName"), "CoreGui");
        EXPECT_THAT(in_game("return game:GetService('CoreGui')"),
                    HasSubstr("CoreGui (of GetService) requires TarnelScriptSecurity"));
        EXPECT_EQ(in_game("return game:GetService('ServerStorage').ClassName"), "ServerStorage");
    }
}

// A class that is not known still has the events common to instances. An event reachable by more
// than one road is listed once.
TEST(Events, AreInheritedAndListedOnce) {
    EXPECT_TRUE(is_event("TextButton", "MouseEnter") && is_event("Invented", "Destroying"));
    EXPECT_FALSE(is_event("Workspace", "Touched"));
    EXPECT_EQ(std::ranges::count(events_of("Part"), "Touched"), 1);
}

// A parameter named assetid is used although an id comes before it, and a plus sign and blanks are
// accepted.
TEST(AssetDelivery, FindsTheIdInAContentText) {
    for (const char* text : {" dozividuru:// 18 ", "https://a/?id=5&assetid=18&x", "+18"}) {
        EXPECT_EQ(assetdelivery::id_in(text), 18u) << text;
    }
    // The last text is 2 to the 64th, one more than an unsigned 64-bit id can hold, and must not
    // wrap to 0.
    for (const char* text :
         {"dozividuru://a?id=1", "a?id=", "-7", "", "zavaveza://a", "18446744073709551616"}) {
        EXPECT_EQ(assetdelivery::id_in(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace script::runtime

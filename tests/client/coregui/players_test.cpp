/*
 * Joins a player to a running core GUI, gives it a character and starts its scripts, then checks
 * what came of it. Results are read back from the tree, from Lua run through `eval`, and from the
 * lines that scripts and event handlers printed. The C++ calls and the Lua share one tree, because
 * the fixture's `dom` and `vm` are references into `game`. Tests run frames before they compare
 * printed output. Several repeat a call to show that the second one adds nothing.
 */
#include "client/coregui/players.h"

#include "client/coregui/game.h"
#include "client/coregui/install.h"
#include "client/coregui/placecontent.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/tree.h"
#include "dod/place_file.h"
#include "script/character/appearance.h"
#include "script/character/rig.h"

namespace client::coregui {
namespace {

using dod::Id;
using fixture::add_script;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// A core GUI of no scripts, in an install without models.
struct Players : testing::Test {
    // Declaration order matters here: `game` starts from this folder, and `dom` and `vm` refer
    // into `game`, so each must come after what it uses.
    fixture::Install install{{"scripts/StarterScript.lua", ""}};
    fixture::Game game{install.folder()};
    dod::dom::Dom& dom = game.dom();
    const script::vm::Vm& vm = game.core.vm;
    // Loads from the shipped fonts folder, since the install above has no models of its own.
    CharacterLoader stock{support::bin_folder() / "content/fonts"};
};

TEST_F(Players, AreAnnouncedWhenFirstNamedAndTakeTheAppearanceOfTheirRealId) {
    // This player exists, without a name and with id 0, before the handler is connected. The join
    // below must fill in the same instance, so it returns the same id.
    const Id early = local_player(dom, "", 0);
    game.eval("game.Players.PlayerAdded:Connect(function(p) print(p.Name .. p.CharacterAppearanceId) end)");
    EXPECT_EQ(join_player(vm.context(), "Ada", 7), early);
    game.run_frames();
    join_player(vm.context(), "Ada", 7);
    game.run_frames();
    // One line for two joins: the repeated one announces nobody. The 7 shows that the appearance
    // id was already set when the handler read it.
    EXPECT_THAT(game.output(), ElementsAre("Ada7"));
    EXPECT_THAT(script::character::appearance_address(dom, early).value(),
                testing::EndsWith("/v1/avatar-fetch?userId=7"));
}

TEST_F(Players, AreFoundByAUserIdOfAnyIntegerKind) {
    const Id player = dom.insert("Player"_name, "Bo", service(dom, "Players"_name));
    // 2^40 does not fit in 32 bits, -2 is stored as a plain int, and the enum's 0xFFFFFFFF has to
    // be read as 4294967295 and not as -1.
    const std::pair<dod::types::Variant, std::int64_t> cases[] = {
        {std::int64_t{1} << 40, std::int64_t{1} << 40}, {-2, -2}, {dod::types::Enum{0xFFFFFFFF}, 0xFFFFFFFF}};
    for (const auto& [stored, id] : cases) {
        dom.set(player, "UserId"_name, stored);
        EXPECT_EQ(player_by_id(dom, id), player);
        // Adding 2^32 leaves the low 32 bits as they were, so a lookup that compared only those
        // would match here. For -2 the id asked for is 4294967294.
        EXPECT_FALSE(player_by_id(dom, id + (std::int64_t{1} << 32)));
    }
    // Text is not converted: a stored "3" does not match the number 3.
    dom.set(player, "UserId"_name, "3");
    EXPECT_FALSE(player_by_id(dom, 3));
}

TEST_F(Players, GetACharacterOnceAndAnotherAfterItIsCleared) {
    game.host->with_reply("avatar-fetch", R"({"bodyColors":{"headColorId":21}})");
    EXPECT_FALSE(place_character(game.runtime(), stock, {}, 0));
    join_player(vm.context(), "Ada", 7);
    game.eval("game.Players.LocalPlayer.CharacterAdded:Connect(function(c) print(c.Name) end)");

    const Id first = place_character(game.runtime(), stock, {}, 0).value();
    // With a character already standing, the call returns that same model but moves it to the new
    // position and turn.
    EXPECT_EQ(place_character(game.runtime(), stock, {10, 20, 30}, 90), first);
    const auto torso = script::tree::placement(dom.get(*dom.find_child(first, "Torso"))).value();
    EXPECT_EQ(torso.position, (dod::types::Vector3{10, 20, 30}));
    // A turn of 90 degrees about Y has cosine 0 and sine 1, which gives the rows (0, 0, 1), (0, 1,
    // 0) and (-1, 0, 0). The tolerance is for the cosine, which floats do not bring to exactly
    // zero.
    EXPECT_THAT(torso.rotation, testing::Pointwise(testing::FloatNear(1e-6f),
                                                   dod::types::Rotation{0, 0, 1, 0, 1, 0, -1, 0, 0}));
    EXPECT_EQ(game.eval("return workspace.Ada.Head.VazozIdoda.Number"), "21");
    EXPECT_EQ(game.eval("return workspace.Camera.CameraSubject == workspace.Ada.Humanoid"), "true");

    clear_character(game.runtime());
    // Clearing only takes the model out of the tree. It stays alive, which is why it can be put
    // back under Workspace further down.
    EXPECT_FALSE(dom.get(first).parent);
    EXPECT_FALSE(dom.get(first).destroyed);
    EXPECT_NE(place_character(game.runtime(), stock, {}, 0).value(), first);
    EXPECT_EQ(game.eval("return game.Players.LocalPlayer.character == workspace.Ada"), "true");
    // The cleared rig has no parent and is left out, so only the new one's six joints are posed.
    // Once the old one is back in Workspace the count is 12.
    EXPECT_EQ(script::rig::pose_every_rig(dom), 6u);
    dom.reparent(first, service(dom, "Workspace"_name));
    EXPECT_EQ(script::rig::pose(dom), 12u);
    game.run_frames();
    EXPECT_THAT(game.output(), ElementsAre("Ada", "Ada"));
    // Three placements succeeded but two characters were made, and the requests number two as
    // well.
    EXPECT_EQ(game.host->requests().size(), 2u);
}

TEST_F(Players, HearOnceOfARefusedCharacterAndStillGetThePlacesOwn) {
    join_player(vm.context(), "Ada", 7);
    CharacterLoader broken(install.content());
    const std::size_t size = dom.size();
    testing::internal::CaptureStderr();
    // A failed load is tried on three frames yet reported once, and the unchanged tree size shows
    // that no half-built character stays behind.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(place_character(game.runtime(), broken, {}, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "character: character3.dodm could not be read\n");
    EXPECT_EQ(dom.size(), size);

    // A model named StarterCharacter under StarterPlayer is used in place of the stock one, so the
    // loader that failed above no longer matters.
    const Id model = child(dom, service(dom, "StarterPlayer"_name), "Model"_name, "StarterCharacter");
    dom.insert("Humanoid"_name, "Humanoid", model);
    dom.insert("Part"_name, "Torso", model);
    EXPECT_TRUE(place_character(game.runtime(), broken, {}, 0));
}

TEST_F(Players, GetTheirScriptsOnceAndHearOfBrokenOnes) {
    install.write("fonts/characterCameraScript.dodmx", "not a model");
    dod::dom::Dom model;
    // The outer script is called Main in the file but runs and is reported as ControlScript. Its
    // child does not compile and is listed by its path below that name.
    add_script(model, add_script(model, std::nullopt, "Main", "print(script:GetFullName())"), "Bad", "(");
    install.write("fonts/characterControlScript.dodmx", base::as_text(dod::to_xml_bytes(model)));

    // Another player with a PlayerScripts of its own comes first under Players, so taking the
    // first one found would put the scripts in the wrong place.
    const Id stranger = dom.insert("Player"_name, "Bo", service(dom, "Players"_name));
    dom.insert("PlayerScripts"_name, "PlayerScripts", stranger);
    join_player(vm.context(), "Ada", 7);
    EXPECT_THAT(
        start_player_scripts(vm, install.content()),
        ElementsAre(Field(&Problem::name, "ControlScript/Bad"), Field(&Problem::name, "CameraScript")));
    start_player_scripts(vm, install.content());
    game.run_frames();
    EXPECT_THAT(game.output(), ElementsAre(testing::EndsWith("Ada.PlayerScripts.ControlScript")));
}

TEST_F(Players, RunEachCharacterScriptOnce) {
    const Id character = dom.insert("Model"_name, "Ada");
    // Source that is only white space is neither run nor listed as a problem.
    add_script(dom, character, "Blank", " \n");
    add_script(dom, character, "Bad", "(");
    const Id late = add_script(dom, character, "Late", "print('late')");
    dom.set(late, "Disabled"_name, true);
    // Lower sits inside a disabled script and still runs, so being disabled does not extend to
    // descendants.
    dom.set(dom.insert("Script"_name, "Lower", late), "source"_name, "print('lower')");

    EXPECT_THAT(start_character_scripts(vm, character), ElementsAre(Field(&Problem::name, "Bad")));
    dom.set(late, "Disabled"_name, false);
    // The second pass starts Late, now enabled, and passes over what the first one handled: Bad is
    // not listed again and Lower does not print twice.
    EXPECT_THAT(start_character_scripts(vm, character), IsEmpty());
    game.run_frames();
    EXPECT_THAT(game.output(), ElementsAre("lower", "late"));
}

TEST_F(Players, RunThePlacesScriptsInTheirCopiesAndNeverInTheTemplates) {
    // Prints the grandparent's name, which tells a copy from its template: a script in a copied
    // Shop says PlayerGui, one in the original would say StarterGui.
    constexpr std::string_view kSayWhere = "print(script.Name .. ' in ' .. script.Parent.Parent.Name)";
    join_player(vm.context(), "Ada", 7);
    const Id starter_gui = service(dom, "StarterGui"_name);
    add_script(dom, dom.insert("ScreenGui"_name, "Shop", starter_gui), "Gui", kSayWhere);
    Id deep = dom.insert("ScreenGui"_name, "Shop", starter_gui);
    // A chain this deep could exhaust the stack of code that called itself once per level.
    for (int level = 0; level < 100'000; ++level) deep = dom.insert("Folder"_name, "Deep", deep);
    add_script(dom, deep, "Deep", kSayWhere);

    const Id starter_player = service(dom, "StarterPlayer"_name);
    add_script(dom, dom.find_child(starter_player, "StarterCharacterScripts"), "Animate", kSayWhere);
    // This StarterCharacter is a Folder and not a Model, so the stock character is used and Own
    // prints nothing.
    add_script(dom, dom.insert("Folder"_name, "StarterCharacter", starter_player), "Own", kSayWhere);
    add_script(dom, dom.find_child(starter_player, "StarterPlayerScripts"), "Player", kSayWhere);

    // `round` is also the expected count. The first pass copies one gui and starts two scripts,
    // Gui and Player; the second finds nothing left to do.
    for (const std::size_t round : {1u, 0u}) {
        EXPECT_EQ(placecontent::fill_the_player_gui(game.runtime()), round);
        EXPECT_EQ(placecontent::run_local_scripts(vm).started, 2 * round);
    }
    start_character_scripts(vm, place_character(game.runtime(), stock, {}, 0).value());
    game.run_frames();
    EXPECT_THAT(game.output(),
                ElementsAre("Gui in PlayerGui", "Player in StarterPlayer", "Animate in Workspace"));
}

}  // namespace
}  // namespace client::coregui

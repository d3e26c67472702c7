/*
 * Exercises loading a character from a starter model in the place or from stock files in a
 * temporary folder, along with the helpers that copy trees, find the fonts folder and dress the
 * body. The fixture holds one runtime whose tree has a StarterPlayer, a scripts container and a
 * Player. Tests write stock files first, then call load and inspect the new model or the refusal.
 * Files are cached once parsed, so a test that needs different contents must use a different path.
 */
#include "script/character/spawn.h"

#include <gmock/gmock.h>

#include "dod/place_file.h"
#include "script/character/appearance.h"
#include "script/character/model.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "support/folders.h"

namespace script::character {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::types::CFrame;
using dod::types::Ref;
using testing::ElementsAre;

class Spawn : public testing::Test {
protected:
    /// Writes a file with one root for each class, and a Humanoid in the first if asked.
    void write_stock(const std::string& file, std::vector<dod::Name> roots, bool humanoid = false) {
        Dom tree;
        // Roots are named after the file, which lets a test tell a stock script from one of the
        // place's own by name. The Source matters to scripts alone.
        for (const dod::Name root : roots) tree.set(tree.insert(root, file), "Source"_name, "return 1");
        // Id 0 is the first root, so this needs at least one root.
        if (humanoid) tree.insert("Humanoid"_name, "Humanoid", 0);
        ASSERT_TRUE(base::write_file(folder / file, dod::to_xml_bytes(tree)));
    }

    Id add_starter_character() {
        const Id model = dom.insert("Model"_name, "StarterCharacter", starter_player);
        dom.insert("Humanoid"_name, "Humanoid", model);
        return model;
    }

    /// The text of a refusal, which must have left the tree as it was.
    std::string refusal(std::optional<base::Path> from, Id whom, Wanted wanted = {}) {
        // Comparing revisions catches a change that a failed load makes and then takes back, which
        // comparing contents would miss.
        const dod::dom::Revision before = dom.revision();
        const auto loaded = load(*runtime, from, whom, wanted);
        EXPECT_EQ(dom.revision(), before);
        return loaded ? "loaded" : loaded.error().text();
    }

    std::vector<std::string> names_in(Id parent) const {
        std::vector<std::string> names;
        for (const Id child : dom.children(parent)) names.push_back(dom.name(child));
        return names;
    }

    support::TempFolder folder;
    std::shared_ptr<runtime::Runtime> runtime = runtime::Runtime::create();
    // The members below depend on this order: dom refers into runtime, and the ids are made
    // through dom as the fixture is built.
    Dom& dom = runtime->dom();
    Id starter_player = tree::service_by_class(dom, "StarterPlayer"_name);
    Id scripts = dom.insert("StarterCharacterScripts"_name, "StarterCharacterScripts", starter_player);
    Id player = dom.insert("Player"_name, "Ada");
};

TEST_F(Spawn, ARefusedLoadSaysWhyAndChangesNothing) {
    // A StarterCharacter that is not a Model is passed over, so the load goes on to look for the
    // stock files.
    dom.insert("Folder"_name, "StarterCharacter", starter_player);
    EXPECT_EQ(refusal(std::nullopt, scripts), "only a Player can load a character");
    EXPECT_EQ(refusal(std::nullopt, player), "the fonts folder is not installed");
    EXPECT_EQ(refusal(folder.path(), player, {.r15 = true}), "characterR15.dodm could not be read");

    // A file is parsed once, so each version of the model gets a folder of its own.
    int installs = 0;
    const auto install = [&](std::vector<dod::Name> roots, bool humanoid) {
        const std::string name = std::to_string(++installs);
        std::filesystem::create_directory(folder / name);
        write_stock(name + "/character3.dodm", std::move(roots), humanoid);
        return folder / name;
    };
    // The Humanoid is present in both cases, so what is refused is the root itself: first of the
    // wrong class, then one too many.
    for (const auto& roots : {std::vector{"Folder"_name}, std::vector{"Model"_name, "Model"_name}}) {
        EXPECT_EQ(refusal(install(roots, true), player), "character3.dodm should contain a Character model");
    }
    EXPECT_EQ(refusal(install({"Model"_name}, false), player), "character3.dodm should contain a humanoid");

    const base::Path sound = install({"Model"_name}, true);
    // This first load succeeds and leaves the parsed file in the cache. With the file then
    // deleted, the last refusal can complain about the Workspace only because the cached copy is
    // used. The Player is a root of its own and outlives the data model.
    dom.set(player, "Character"_name, Ref{load(*runtime, sound, player, {}).value()});
    dom.destroy(tree::data_model(dom));
    std::filesystem::remove(sound / "character3.dodm");
    EXPECT_EQ(refusal(sound, player), "there is no Workspace to spawn into");
}

TEST_F(Spawn, ThePlacesScriptsDisplaceTheStockOnesAndOnlyThoseAreTheClientsOwn) {
    write_stock("character3.dodm", {"Model"_name}, /*humanoid=*/true);
    for (const char* file : {"humanoidSoundNewLocal.dodmx", "humanoidHealthRegenScript.dodm"}) {
        write_stock(file, {"LocalScript"_name});
    }
    // Asked before the place has its own Sound script, so the stock one is still listed. The
    // health script is left out by request.
    EXPECT_THAT(extras(dom, {.health_script = false, .r15 = true}),
                ElementsAre("humanoidSoundNewLocal.dodmx", "humanoidAnimateR15.dodm"));
    // The name Sound is what displaces the stock sound script. Its text equals the stock text, so
    // the origins checked below cannot have been told apart by content.
    const Id sound = dom.insert("LocalScript"_name, "Sound", scripts);
    dom.set(sound, "Source"_name, "return 1");
    dom.set(sound, "TarnelEngineStarted"_name, true);

    // The animation script's file is missing, which costs only that script.
    const Id model = load(*runtime, folder.path(), player, {}).value();
    ASSERT_THAT(names_in(model), ElementsAre("Humanoid", "Sound", "humanoidHealthRegenScript.dodm"));
    const std::vector<Id> children = dom.children(model).to_vector();
    // The started flag must not travel with the copy, or the new script could pass for one that
    // already ran.
    EXPECT_FALSE(dom.get(children[1]).get("TarnelEngineStarted"_name));
    EXPECT_EQ(runtime->origin_of(*dom.get(children[1]).get("Source"_name)), Origin::Place);
    EXPECT_EQ(runtime->origin_of(*dom.get(children[2]).get("Source"_name)), Origin::Client);
}

// In the Torso's own frame the arm is 2 to the right: the turn maps (2, 0, 0) to (0, 0, -2).
// Standing the Torso upright at (5, 3, 0) therefore brings the arm to (7, 3, 0).
TEST_F(Spawn, ACharacterStandsUprightUnlessThePlaceHasASpawnLocation) {
    const dod::types::Rotation quarter_turn = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    const Id starter = add_starter_character();
    dom.set(dom.insert("Part"_name, "Torso", starter), "CFrame"_name, CFrame{{5, 3, 0}, quarter_turn});
    dom.set(dom.insert("Part"_name, "Right Arm", starter), "CFrame"_name, CFrame{{5, 3, -2}, quarter_turn});
    const auto spawn_arm = [&] {
        return tree::placement(
            dom.get(*dom.find_child(*load(*runtime, std::nullopt, player, {}), "Right Arm")));
    };

    // A SpawnLocation outside the Workspace does not count, so the model is still set upright.
    dom.insert("SpawnLocation"_name, "Stored", starter_player);
    EXPECT_EQ(spawn_arm(), (CFrame{{7, 3, 0}}));
    dom.insert("SpawnLocation"_name, "Spawn", workspace_of(dom));
    EXPECT_EQ(spawn_arm(), (CFrame{{5, 3, -2}, quarter_turn}));
}

TEST_F(Spawn, CopiesKeepTheirRefsAtAnyDepth) {
    const Id top = add_starter_character();
    Id bottom = top;
    // A chain this deep would exhaust the stack of a copy that called itself once for each level.
    for (int depth = 0; depth < 100'000; ++depth) bottom = dom.insert("Folder"_name, "", bottom);
    dom.set(top, "Inner"_name, Ref{bottom});
    dom.set(top, "Outer"_name, Ref{player});

    // The copy goes below the very tree being copied, so it must not take in its own new
    // instances. It has 100,000 folders and the Humanoid beneath it.
    const Id copy = copy_within(dom, top, bottom);
    EXPECT_EQ(dom.descendants(copy).size(), 100'001u);
    // A ref inside the copied tree moves to the matching copy, here the last instance made. One
    // that points outside keeps its target.
    EXPECT_EQ(dom.get(copy).ref("Inner"_name), dom.size() - 1);
    EXPECT_EQ(dom.get(copy).ref("Outer"_name), player);

    Dom file;
    file.set(file.insert("Weld"_name, "First"), "Part0"_name, Ref{file.insert("Part"_name, "Second")});
    // The file holds ids 0 and 1, so 2 has no target. It must come out empty, because the same
    // number in the larger tree names an unrelated instance.
    file.set(0, "Part1"_name, Ref{2});
    const std::vector<Id> roots = graft(dom, file, player);
    EXPECT_EQ(dom.get(roots.at(0)).ref("Part0"_name), roots.at(1));
    EXPECT_EQ(dom.get(roots.at(0)).ref("Part1"_name), std::nullopt);
}

TEST_F(Spawn, TheNearestFolderWithTheClassicModelIsTheStockFolder) {
    // This folder exists but has no classic model, so the search has to pass it by.
    ASSERT_TRUE(base::make_folders(folder / "bin/assets/content/fonts"));
    // The farther folder is filled first. The second round then shows that a nearer one takes
    // over. An empty tree will do, since the file's presence decides.
    for (const std::string fonts : {"content/fonts", "bin/content/fonts"}) {
        ASSERT_TRUE(base::make_folders(folder / fonts));
        write_stock(fonts + "/character3.dodm", {});
        EXPECT_EQ(fonts_root(folder / "bin").value().lexically_normal(), folder / fonts);
    }
}

// 24.5 is cut to 24. The bare key, the quoted number, 4294967296 (one more than 32 bits hold) and
// the key with no value are skipped. Results follow the order of the body, not of the text.
TEST(Appearance, OnlyQuotedKeysWithPlainNumbersNameColours) {
    EXPECT_THAT(
        body_colours(R"({"torsoColorId":23,"headColorId" : 24.5, leftArmColorId: 1, "rightArmColorId": "2",
                                 "leftLegColorId": 4294967296, "rightLegColorId")"),
        ElementsAre(BodyColour{"Head", 24}, BodyColour{"Torso", 23}));
}

// Heads that already have a mesh, or are not parts, are left alone. The second call finds the mesh
// made by the first and adds none.
TEST(Appearance, OnlyBareHeadPartsGetAMeshAndOnlyOnce) {
    Dom dom;
    const auto add_head = [&](dod::Name class_name) {
        const Id model = dom.insert("Model"_name, "Model");
        dom.insert("Humanoid"_name, "Humanoid", model);
        return dom.insert(class_name, "Head", model);
    };
    const Id bare = add_head("Part"_name);
    dom.insert("FileMesh"_name, "Own", add_head("Part"_name));
    add_head("Folder"_name);

    EXPECT_EQ(give_every_head_a_mesh(dom), 1u);
    EXPECT_EQ(tree::small_integer(dom.get(dom.find_child(bare, "Mesh").value()), "MeshType"_name), 0u);
    EXPECT_EQ(give_every_head_a_mesh(dom), 0u);
}

}  // namespace
}  // namespace script::character

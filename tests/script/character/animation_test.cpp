/*
 * Tests how animation tracks are played, reported, advanced and turned into joint poses. The
 * fixture writes small animation files into a temporary folder and makes tracks whose ids name
 * those files. Playing and stopping leaves moments for the server to take, while stepping moves
 * the tracks on, and posing then reads the files and sets the transform of each joint.
 */
#include "script/character/animation.h"

#include <gmock/gmock.h>

#include "dod/place_file.h"
#include "script/character/animation_files.h"
#include "script/character/rig.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "support/folders.h"

namespace script::animation {
namespace {

using dod::Id;
using dod::types::CFrame;

class Tracks : public testing::Test {
protected:
    /// An animation that moves the parts from x = 0 to `reach` in ten seconds.
    void write_animation(const char* file, float reach, std::vector<std::string_view> parts) const {
        dod::dom::Dom tree;
        // Two keyframes, at 0 and at 10 seconds, so halfway through, at 5 seconds, a part stands
        // at half of `reach`.
        for (const float share : {0.0f, 1.0f}) {
            const Id keyframe = tree.insert("Keyframe"_name, "Keyframe");
            tree.set(keyframe, "Time"_name, share * 10);
            for (const std::string_view part : parts) {
                tree.set(tree.insert("Pose"_name, part, keyframe), "CFrame"_name,
                         CFrame{{share * reach, 0, 0}});
            }
        }
        ASSERT_TRUE(base::write_file(folder / file, dod::to_xml_bytes(tree)));
    }

    Id track_of(std::string_view id, Id animated) {
        const Id animation = dom.insert("Animation"_name, "Wave");
        dom.set(animation, "AnimationId"_name, id);
        return load(dom, animated, animation);
    }

    support::TempFolder folder;
    // Members are initialised in this order: `dom` refers into the runtime, and the model must
    // exist before the humanoid is put under it.
    std::shared_ptr<runtime::Runtime> runtime = runtime::Runtime::create();
    dod::dom::Dom& dom = runtime->dom();
    Id model = dom.insert("Model"_name, "Ada");
    Id humanoid = dom.insert("Humanoid"_name, "Humanoid", model);
};

TEST_F(Tracks, TheServerHearsOnlyWhatScriptsDoToTheLocalCharacter) {
    const Id player = dom.insert("Player"_name, "Ada");
    dom.set(player, "Character"_name, dod::types::Ref{model});
    dom.set(dom.insert("Players"_name, "Players"), "LocalPlayer"_name, dod::types::Ref{player});
    const Id track = track_of("7", humanoid);

    play(*runtime, track, {0.3f, 0.5f, 2}, Cause::Script);
    stop(*runtime, track, 0.2f, Cause::Script);
    // Nothing from here on is reported: the server caused the first two, the next track has an
    // empty id, and the last animates the player instead of the character's humanoid.
    play(*runtime, track, {}, Cause::Server);
    stop(*runtime, track, 0, Cause::Server);
    play(*runtime, track_of("", humanoid), {}, Cause::Script);
    play(*runtime, track_of("7", player), {}, Cause::Script);
    EXPECT_THAT(runtime->take_animated(),
                testing::ElementsAre(runtime::AnimationMoment{"7", 0.3f, 0.5f, 2, true},
                                     runtime::AnimationMoment{"7", 0.2f, 1, 1, false}));
}

TEST_F(Tracks, EachJointFollowsTheLastPlayingTrackThatPosesIt) {
    for (const char* part : {"Torso", "Head", "Left Arm", "Right Arm"}) dom.insert("Part"_name, part, model);
    rig::build(dom, model);
    write_animation("1.dodm", 10, {"Head", "Right Arm"});
    write_animation("2.dodm", 100, {"Right Arm"});
    const Id paused = track_of("1", humanoid);
    play(*runtime, track_of("2", humanoid), {.speed = 2}, Cause::Script);
    play(*runtime, track_of("404", humanoid), {}, Cause::Script);
    // A track that is never played; though it is the last one made, it must not pose anything.
    track_of("1", humanoid);

    step(dom, humanoid, 1.25f);
    // Started after track 2 but made before it. The right arm still follows track 2, so the order
    // of making decides, not the order of playing.
    play(*runtime, paused, {}, Cause::Script);
    step(dom, humanoid, 1.25f);
    EXPECT_EQ(pose_from_tracks(dom, model, humanoid, folder.path()), 2u);
    std::map<std::string_view, float> reach;
    for (const auto& [part, motor] : joints_by_part(dom, model)) {
        reach[part] = tree::frame_of(dom.get(motor), "Transform"_name)->position.x;
    }
    // Track 2 ran 2.5 seconds at speed 2, which is half of its 10, so the arm is at 50. Track 1
    // ran 1.25 seconds at one unit per second and has the head to itself.
    EXPECT_EQ(reach, (decltype(reach){{"Head", 1.25f}, {"Left Arm", 0}, {"Right Arm", 50}}));
}

TEST_F(Tracks, AFileIsSoughtOnceHoweverItsIdIsSpelled) {
    write_animation("42.dodm", 1, {"Head"});
    const auto sequence = sequence_for(folder.path(), "42");
    ASSERT_TRUE(sequence);
    for (const char* id : {"dozividuru://0042", "https://a.invalid/asset/?id=+42", " 42 "}) {
        EXPECT_EQ(sequence_for(folder.path(), id), sequence) << id;
    }
    // The last id is 2^64, one more than a 64-bit number holds.
    for (const char* id : {"", "dozividuru://", "+", "-42", "42.dodm", "18446744073709551616"}) {
        EXPECT_FALSE(id_in(id)) << id;
    }

    EXPECT_FALSE(sequence_for(folder.path(), "43"));
    // The file now exists, but the earlier miss is remembered for the number 43, however it is
    // spelled.
    write_animation("43.dodm", 1, {"Head"});
    EXPECT_FALSE(sequence_for(folder.path(), "043"));
}

}  // namespace
}  // namespace script::animation

/*
 * Measures how the cost of animated characters grows with their number and with the number of
 * other instances around them. A `Crowd` loads its characters and starts their walk when it is
 * built, and `run_frames` then repeats the steps of a frame on them. The figures divide the times
 * of two crowds that differ in just one of the two numbers.
 */
#include <vector>

#include "script/character/animation.h"
#include "script/character/appearance.h"
#include "script/character/model.h"
#include "script/character/rig.h"
#include "script/character/spawn.h"
#include "script/core/runtime.h"
#include "script/core/tree.h"
#include "support/figure.h"
#include "support/folders.h"

namespace {

using namespace script;
using dod::Id;

/// Stock characters among loose parts. All of them move and all of them play the walk, which is more than the
/// client asks: it animates only the local one.
class Crowd {
public:
    // The loading and the searches by name happen here, outside the clock. The ids that a frame
    // needs are kept in `walkers_`.
    Crowd(int characters, int other_instances) {
        const Id workspace = tree::service_by_class(dom_, "Workspace"_name);
        const Id walk = dom_.insert("Animation"_name, "Walk");
        dom_.set(walk, "AnimationId"_name, "dozividuru://2");
        for (int count = 0; count < other_instances; ++count) dom_.insert("Part"_name, "Part", workspace);
        for (int count = 0; count < characters; ++count) {
            const Id player = dom_.insert("Player"_name, "Player");
            const Id model =
                character::load(*runtime_, character::fonts_root(support::bin_folder()), player, {}).value();
            const Id humanoid = dom_.find_child(model, "Humanoid").value();
            animation::play(*runtime_, animation::load(dom_, humanoid, walk), {}, animation::Cause::Server);
            walkers_.push_back({model, humanoid, character::root_of(dom_, model).value()});
        }
    }

    void run_frames() {
        // 600 frames of a sixtieth make ten seconds of animation in one round.
        for (int frame = 0; frame < 600; ++frame) {
            // This call and the others without a walker are handed the whole dom. If they searched
            // all of it, the cost would grow with the bystanders, which `kBystanders` would show.
            // They run in every frame, though the characters stay the same after the first.
            character::give_every_head_a_mesh(dom_);
            rig::build_every_rig(dom_);
            rig::step(dom_);
            for (const Walker& walker : walkers_) {
                // The place depends on the frame, so every root really moves, by one stud along z.
                // All the characters stand in the same spot.
                tree::set_placement(dom_, walker.root, {{0, 3, static_cast<float>(frame)}});
                // Time moves on first, so that the pose below is taken from the tracks as they are
                // in this frame.
                animation::step(dom_, walker.humanoid, 1.0f / 60);
                animation::pose_from_tracks(dom_, walker.model, walker.humanoid, animations_);
            }
            benchmark::DoNotOptimize(rig::pose_every_rig(dom_));
        }
    }

private:
    struct Walker {
        Id model, humanoid, root;
    };

    std::shared_ptr<runtime::Runtime> runtime_ = runtime::Runtime::create();
    // Refers into `runtime_`, so it has to be declared after it. The runtime is on the heap, so
    // the reference stays good if a `Crowd` is moved.
    dod::dom::Dom& dom_ = runtime_->dom();
    base::Path animations_ = support::bin_folder() / "content/animations";
    std::vector<Walker> walkers_;
};

// Takes the crowds by value, which keeps both alive until the ratio has been measured.
double frame_ratio(Crowd large, Crowd small) {
    return bench::ratio([&] { large.run_frames(); }, [&] { small.run_frames(); });
}

// Cost in step with the characters gives at most 32, and the limit leaves a quarter on top.
const bench::Figure kCharacters("script: rigs and animation of 32 characters, over one", bench::at_most(40),
                                [] { return frame_ratio({32, 1'000}, {1, 1'000}); });

// A hundred times the instances may add no more than half to the time, which rules out a walk over
// all of them that weighs much in a frame.
const bench::Figure kBystanders("script: rigs and animation among 100,000 instances, over 1,000",
                                bench::at_most(1.5), [] { return frame_ratio({1, 100'000}, {1, 1'000}); });

}  // namespace

/*
 * Small steps over the Core that stand in for a frame loop, shared by the runs that have no
 * window.
 */
#include "client/dev/unattended.h"

#include "base/print.h"
#include "script/character/animation.h"
#include "script/core/loaded.h"

namespace client::unattended {

int give_up(std::string_view why) {
    base::print_error(why);
    return 1;
}

void finish_loading(const Core& core) {
    script::loaded::finish_replicating(core.context(), *core.runtime);
    script::loaded::set_loaded(core.context(), *core.runtime);
}

void run_frames(const Core& core, std::uint64_t frames) {
    core.vm.run_frames(core.runtime->scheduler(), frames);
}

std::size_t animate(const Core& core, dod::Id model, dod::Id humanoid, float seconds) {
    // The scripts go first, so that a track they start in this frame already advances. Without
    // animations the tracks still advance, but nothing is posed.
    run_frames(core, 1);
    script::animation::step(core.dom(), humanoid, seconds);
    if (!core.animations) return 0;
    return script::animation::pose_from_tracks(core.dom(), model, humanoid, *core.animations);
}

}  // namespace client::unattended

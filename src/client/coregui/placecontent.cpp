/*
 * Brings a place's GUI and LocalScripts to life on the client. `fill_the_player_gui` copies what
 * StarterGui offers into the local player's PlayerGui, and `run_local_scripts` then finds the
 * waiting LocalScripts and hands them to `launch_once`. Scripts still under StarterGui are passed
 * over, so the copies have to exist before their scripts can be found.
 */
#include "client/coregui/placecontent.h"

#include <unordered_set>

#include "client/coregui/launch.h"
#include "render/gui/screens.h"
#include "script/core/tree.h"

namespace client::placecontent {
namespace {

using dod::Id;
using dod::dom::Dom;
using dod::dom::Instance;

/// Whether the scripts below the instance run only as copies, or are started by someone else.
bool shelters_scripts(const Dom& dom, Id id) {
    const Instance& instance = dom.get(id);
    const dod::Name class_name = instance.class_name;
    if (class_name == "StarterGui"_name || class_name == "PlayerScripts"_name ||
        class_name == "StarterCharacterScripts"_name) {
        return true;
    }
    // The name alone is not enough: a model called StarterCharacter elsewhere, such as in the
    // workspace, has its scripts run.
    return dom.name(id) == "StarterCharacter" && instance.parent &&
           dom.get(*instance.parent).class_name == "StarterPlayer"_name;
}

std::vector<Id> waiting_scripts(const Dom& dom) {
    std::vector<Id> scripts;
    for (const Id root : dom.roots()) {
        for (std::optional<Id> id = root; id;) {
            const Instance& instance = dom.get(*id);
            if (instance.class_name == "LocalScript"_name && coregui::awaits_launch(instance)) {
                scripts.push_back(*id);
            }
            // The instance itself has been examined by now; only what lies below a sheltering one
            // is skipped.
            id = shelters_scripts(dom, *id) ? dom.skip_below(root, *id) : dom.next_below(root, *id);
        }
    }
    return scripts;
}

}  // namespace

void clone_into(Dom& dom, Id source, Id parent) {
    script::tree::copy_branch(dom, source, parent, script::tree::InnerRefs::Stay);
}

std::size_t fill_the_player_gui(script::runtime::Runtime& runtime) {
    Dom& dom = runtime.dom();
    const Id starter_gui = TRY_OR(0, dom.find_class("StarterGui"_name));
    const Id player = TRY_OR(0, runtime.local_player());
    const Id player_gui = TRY_OR(0, dom.find_child(player, "PlayerGui"));

    std::unordered_set<std::string> names;
    for (const Id id : dom.children(player_gui)) names.insert(dom.name(id));
    std::size_t copied = 0;
    // Listed into a vector first, because `clone_into` adds to the tree while the loop runs.
    for (const Id id : dom.children(starter_gui).to_vector()) {
        // Each name joins the set as it is taken, so of two children called Menu only the first is
        // copied.
        if (!names.insert(dom.name(id)).second) continue;
        clone_into(dom, id, player_gui);
        ++copied;
    }
    return copied;
}

LocalRun run_local_scripts(const script::vm::Vm& vm) {
    const Dom& dom = vm.context().runtime().dom();
    LocalRun run;
    run.started = coregui::launch_once(vm, waiting_scripts(dom), run.problems);
    run.screens = render::gui::screens(dom).size();
    return run;
}

}  // namespace client::placecontent

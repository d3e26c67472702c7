/*
 * Keeps three loading milestones as boolean properties in the tree, and announces each with an
 * event. The questions only look for the owner of a flag, so asking creates nothing, and a missing
 * owner counts as not raised. The functions that raise a flag get the owner through `tree`, and
 * then share one path that checks, sets and fires.
 */
#include "script/core/loaded.h"

#include "script/core/tree.h"

namespace script::loaded {
namespace {

using runtime::Runtime;

std::optional<dod::Id> find_game(const Runtime& runtime) {
    return runtime.dom().find_class("DataModel"_name);
}

std::optional<dod::Id> find_replicated_first(const Runtime& runtime) {
    // Without a DataModel this returns early with nothing, which `is_raised` then reads as false.
    return runtime.dom().find_child(TRY_OR(std::nullopt, find_game(runtime)), "ReplicatedFirst");
}

bool is_raised(const Runtime& runtime, std::optional<dod::Id> owner, dod::Name flag) {
    return owner && runtime.dom().get(*owner).get_or(flag, false);
}

// The flag is set before the event fires, so a handler that asks sees it raised, and one that
// raises it again returns at the check instead of firing without end.
void raise(Context context, Runtime& runtime, dod::Id owner, dod::Name flag, dod::Name event) {
    if (is_raised(runtime, owner, flag)) return;
    runtime.dom().set(owner, flag, true);
    runtime.signals().fire(context, owner, event);
}

}  // namespace

dod::Id root_of(dod::dom::Dom& dom) {
    return tree::data_model(dom);
}

dod::Id replicated_first(Runtime& runtime) {
    return tree::service_by_name(runtime.dom(), "ReplicatedFirst"_name);
}

bool is_loaded(const Runtime& runtime) {
    return is_raised(runtime, find_game(runtime), "TarnelLoaded"_name);
}

void set_loaded(Context context, Runtime& runtime) {
    raise(context, runtime, root_of(runtime.dom()), "TarnelLoaded"_name, "Loaded"_name);
}

bool finished_replicating(const Runtime& runtime) {
    return is_raised(runtime, find_replicated_first(runtime), "TarnelFinishedReplicating"_name);
}

void finish_replicating(Context context, Runtime& runtime) {
    raise(context, runtime, replicated_first(runtime), "TarnelFinishedReplicating"_name,
          "FinishedReplicating"_name);
}

bool default_loading_gui_removed(const Runtime& runtime) {
    return is_raised(runtime, find_replicated_first(runtime), "TarnelDefaultLoadingGuiRemoved"_name);
}

void remove_default_loading_gui(Context context, Runtime& runtime) {
    raise(context, runtime, replicated_first(runtime), "TarnelDefaultLoadingGuiRemoved"_name,
          "RemoveDefaultLoadingGuiSignal"_name);
}

}  // namespace script::loaded

/*
 * Answers scripts' questions about loading and removes the default loading screen. The state
 * belongs to the runtime and is kept by `loaded`, so the receiver matters only for its class. The
 * queries answer false for a receiver of the wrong class instead of failing.
 */
#include "script/bridge/family.h"
#include "script/core/loaded.h"

namespace script::bridge {
namespace {

bool is_replicated_first(const Handle& self) {
    return self.class_name() == "ReplicatedFirst"_name;
}

bool is_loaded(const Handle& self) {
    return self.is_a("DataModel"_name) && loaded::is_loaded(self.runtime());
}

bool is_finished_replicating(const Handle& self) {
    return is_replicated_first(self) && loaded::finished_replicating(self.runtime());
}

bool is_loading_gui_removed(const Handle& self) {
    return is_replicated_first(self) && loaded::default_loading_gui_removed(self.runtime());
}

// The receiver's class is not looked at here; remove_loading_screen adds that check and then comes
// through this function.
void set_loading_gui_removed(Context context, const Handle& self) {
    loaded::remove_default_loading_gui(context, self.runtime());
}

// On any other class the call does nothing and raises no error.
void remove_loading_screen(Context context, const Handle& self) {
    if (is_replicated_first(self)) set_loading_gui_removed(context, self);
}

constexpr Method kMethods[] = {
    {"__m_IsLoaded", bind<is_loaded>},
    {"IsFinishedReplicating", bind<is_finished_replicating>},
    {"IsDefaultLoadingGuiRemoved", bind<is_loading_gui_removed>},
    {"SetDefaultLoadingGuiRemoved", bind<set_loading_gui_removed>},
    {"RemoveDefaultLoadingScreen", bind<remove_loading_screen>},
};

}  // namespace

Family loading_methods() {
    return kMethods;
}

}  // namespace script::bridge

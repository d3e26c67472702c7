#pragma once

#include "script/core/runtime.h"

/// How far a place has come in loading. Each flag lives in the tree, is raised once, and fires its event
/// then.
namespace script::loaded {

/// The DataModel, made if there is none.
dod::Id root_of(dod::dom::Dom& dom);

/// The DataModel's child named ReplicatedFirst, made if there is none.
dod::Id replicated_first(runtime::Runtime& runtime);

bool is_loaded(const runtime::Runtime& runtime);

/// Fires Loaded on the DataModel.
void set_loaded(Context context, runtime::Runtime& runtime);

bool finished_replicating(const runtime::Runtime& runtime);

/// Fires FinishedReplicating on ReplicatedFirst.
void finish_replicating(Context context, runtime::Runtime& runtime);

bool default_loading_gui_removed(const runtime::Runtime& runtime);

/// Fires RemoveDefaultLoadingGuiSignal on ReplicatedFirst.
void remove_default_loading_gui(Context context, runtime::Runtime& runtime);

}  // namespace script::loaded

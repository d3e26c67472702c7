#pragma once

#include "script/binding/context.h"
#include "script/reflection/security.h"

namespace script::bridge {

/// The registry tables in which a state keeps what is its own; reach them with `Context::registry_table`.
namespace registry {

/// Action name to its handler and keys.
inline constexpr const char* kActions = "zq7_actions";
/// Action names, oldest first.
inline constexpr const char* kActionOrder = "zq7_action_order";
/// Instance id to its OnInvoke, OnServerInvoke or OnClientInvoke function.
inline constexpr const char* kInvokes = "zq7_invokes";
inline constexpr const char* kSetCore = "zq7_set_core";
inline constexpr const char* kGetCore = "zq7_get_core";
/// Render step name to its connection.
inline constexpr const char* kRenderSteps = "zq7_render_steps";
/// A table of items under each of "MemStorageService" and "AppStorageService".
inline constexpr const char* kStorage = "zq7_storage";
inline constexpr const char* kStorageWatchers = "zq7_storage_watchers";

}  // namespace registry

/// Gives a state that has a runtime the instance API, and its tree the instances that the globals stand for.
/// The handles among the globals, and those of `Instance.new`, carry the flag and the identity.
void install(Context context, bool writable, security::Identity identity);

}  // namespace script::bridge

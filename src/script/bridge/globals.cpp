/*
 * Sets up the instance API in a Lua state. install defines the userdata types and the registry
 * accessors, then makes sure that the tree has a game, a workspace, settings and stats, and last
 * sets the globals that stand for them. The handles are derived from the one for the game, which
 * carries the identity and the writable flag. Functions that need such a handle or a registry
 * table capture it as their first upvalue and read it back through Captured<1>.
 */
#include "script/bridge/globals.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "base/saturate.h"
#include "script/bridge/environment.h"
#include "script/bridge/family.h"
#include "script/bridge/instance_type.h"
#include "script/bridge/tween_type.h"

namespace script::bridge {
namespace {

using dod::Id;
using dod::dom::Dom;
using tree::ensure_child;

// Counted in bytes: a name of 128 passes, one of 129 is refused.
constexpr std::size_t kLongestClassName = 128;

/// A function through which the prelude reaches a registry table.
struct Accessor {
    const char* global;
    const char* table;
};

constexpr Accessor kAccessors[] = {
    {"__actions", registry::kActions},          {"__action_order", registry::kActionOrder},
    {"__set_cores", registry::kSetCore},        {"__get_cores", registry::kGetCore},
    {"__render_steps", registry::kRenderSteps},
};

// One body serves every accessor, since each closure captures its own table. Lua tables are
// references, so what the prelude changes in the result changes in the registry too.
Value captured_table(Captured<1> table) {
    return table;
}

// Dereferences without a test, so a closure over this body must capture a Handle.
Handle captured_instance(Captured<1> instance) {
    return *instance.record<Handle>();
}

// Takes an enum item or a number. Anything else, including an argument that was not passed, counts
// as 0.
std::int32_t chat_colour(Value colour) {
    if (const auto* item = colour.record<enums::EnumItem>()) return static_cast<std::int32_t>(item->value);
    return base::saturate<std::int32_t>(colour.number().value_or(0));
}

/// Serves both Players:Chat(message) and Chat:Chat(partOrCharacter, message, color).
Outcome<> chat(Context context, const Handle& self, Value first, std::optional<std::string_view> message,
               Value colour) {
    // Both conditions matter: text as the first argument of any other instance is treated as the
    // part or character, and a Players call without text goes on to the checks below.
    if (first.text() && self.is_a("Players"_name)) {
        self.runtime().say(first.printed());
        return {};
    }
    if (first.is_nil()) return fail("partOrCharacter must be non-nil");
    // A missing message is sent as an empty string and a missing colour as 0, so listeners get
    // three arguments either way.
    self.fire(context, "Chatted"_name, first, message.value_or(""), chat_colour(colour));
    return {};
}

/// A class name as `Instance.new` takes it: interned, with the level that making one demands.
struct ClassName {
    dod::Name name;
    security::Level level = security::kNone;
};

ClassName class_of(std::string_view text) {
    return {dod::Name(text), security::class_permission(text)};
}

/// The same by the atom of the text, so that a script that makes many instances of a class neither searches
/// the level table nor takes the name table's lock each time. Atoms and names mean the same in every state,
/// so one table serves all the states of a thread.
ClassName class_named(const Key& key) {
    if (key.atom == atoms::kUnknown) return class_of(key.text);
    thread_local std::vector<std::optional<ClassName>> by_atom;
    // The atom is the index. With an empty table, atom 40 grows it to 41 slots and fills only slot
    // 40; the others stay empty until their own atoms turn up, which is why the entries are
    // optional.
    const auto slot = static_cast<std::size_t>(key.atom);
    if (slot >= by_atom.size()) by_atom.resize(slot + 1);
    if (!by_atom[slot]) by_atom[slot] = class_of(key.text);
    // Returned by value, because a later resize may move the entries.
    return *by_atom[slot];
}

Outcome<Handle> new_instance(Captured<1> captured_game, const Key& class_name, std::optional<Handle> parent) {
    const Handle& game = *captured_game.record<Handle>();
    const std::string_view text = class_name.text;
    // Comes before class_named so that empty or overlong text is neither interned nor given a slot
    // in the table.
    if (text.empty() || text.size() > kLongestClassName) return fail("that is not a class name");
    const auto [name, level] = class_named(class_name);
    // The identity is that of the captured game handle, fixed when install ran.
    if (!security::can(game.identity(), level)) return fail(security::refusal(text, "new", level));
    // Without a parent the optional stays empty, and the instance is made without one. The result
    // is derived from the game handle and so shares its identity and flag.
    return game.child(tree::insert_named(game.dom(), name, text, parent.transform(&Handle::id)));
}

std::string print_identity(Captured<1> game, std::optional<std::string_view> prefix) {
    const security::Identity identity = game.record<Handle>()->identity();
    return fmt::format("{} {}", prefix.value_or("Current identity is"), security::name_of(identity));
}

std::string version(Context context) {
    return context.runtime().host().version();
}
double elapsed_time(Context context) {
    return context.runtime().host().elapsed();
}

constexpr Method kFunctions[] = {
    {"__chat", bind<chat>},
    {"version", bind<version>},
    {"elapsedTime", bind<elapsed_time>},
};

/// A tree without a DataModel gets one above all its roots.
Id ensure_game(Dom& dom) {
    if (const std::optional<Id> game = dom.find_class("DataModel"_name)) return *game;
    // Copied before the DataModel is made, so the new root is not in the list and is not put under
    // itself. The copy also keeps the loop steady while reparent changes which instances are
    // roots.
    const std::vector<Id> roots = dom.roots().to_vector();
    const Id game = tree::data_model(dom);
    for (const Id root : roots) dom.reparent(root, game);
    return game;
}

Id ensure_settings(Dom& dom, Id game) {
    const Id settings = ensure_child(dom, game, "GlobalSettings"_name, "settings");
    ensure_child(dom, settings, "UserGameSettings"_name, "UserGameSettings");
    ensure_child(dom, settings, "CRenderSettingsItem"_name, "Rendering");
    return settings;
}

// The four counters go below the Workspace item, while Network sits directly below Stats.
Id ensure_stats(Dom& dom, Id game) {
    const Id stats = ensure_child(dom, game, "Stats"_name, "Stats");
    const Id workspace = ensure_child(dom, stats, "StatsItem"_name, "Workspace");
    for (const char* name : {"FPS", "Heartbeat", "Physics", "Data"})
        ensure_child(dom, workspace, "StatsItem"_name, name);
    ensure_child(dom, stats, "StatsItem"_name, "Network");
    return stats;
}

void install_registry(Context context) {
    for (const auto& [global, table] : kAccessors) {
        context.globals().set(
            global, closure(context, {global, bind<captured_table>}, context.registry_table(table)));
    }
    // Both service tables are made here, so code that looks one up in a newly installed state
    // finds an empty table, not nil.
    context.registry_table(registry::kStorage)
        .set("MemStorageService", Table(context))
        .set("AppStorageService", Table(context));
}

}  // namespace

void install(Context context, bool writable, security::Identity identity) {
    define_instance_type(context);
    define_tween_type(context);
    signal::define_signal_types(context);
    install_registry(context);
    install_module_loader(context);

    Dom& dom = context.runtime().dom();
    // The root of all the handles below: to change what scripts may do through the globals, change
    // the identity or flag given here.
    const Handle game(context.runtime(), ensure_game(dom), identity, writable);
    const Handle workspace = game.child(ensure_child(dom, game.id(), "Workspace"_name, "Workspace"));
    const Handle settings = game.child(ensure_settings(dom, game.id()));
    const Handle stats = game.child(ensure_stats(dom, game.id()));

    const Table globals = context.globals();
    set_functions(globals, kFunctions);
    globals.set("game", game).set("Game", game).set("workspace", workspace).set("Workspace", workspace);
    // The function holds the game handle as an upvalue, so a script that assigns another value to
    // its global `game` does not change the tree or the identity that new works with. The captured
    // value must be the first, as new_instance reads Captured<1>.
    globals.set("Instance", Table(context).set("new", closure(context, {"new", bind<new_instance>}, game)));
    // A function, not the handle itself: scripts call settings() to get the instance, and stats()
    // works the same way.
    globals.set("settings", closure(context, {"settings", bind<captured_instance>}, settings));
    globals.set("stats", closure(context, {"stats", bind<captured_instance>}, stats))
        .set("Stats", stats.id());
    globals.set("printidentity", closure(context, {"printidentity", bind<print_identity>}, game));
}

}  // namespace script::bridge

#include "script/vm/sandbox.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <Luau/Bytecode.h>
#include <lualib.h>

#include "script/binding/bind.h"
#include "script/vm/guards.h"

namespace script::vm {
namespace {

constexpr const char* kRemovedGlobals[] = {"io",   "package",    "require",        "dofile",  "loadfile",
                                           "load", "loadstring", "collectgarbage", "getfenv", "setfenv"};

constexpr const char* kKeptOfOs[] = {"clock", "date", "difftime", "time"};

/// The environments in which the VM may trust the frozen globals, as weak keys; absent once none may.
constexpr const char* kSafeEnvironments = "zq7_safe_environments";

/// The VM keeps a chunk's name with its functions and shows it without one of these first characters. The
/// loader alone chooses that character, so it records the origin where no script can write.
constexpr char kPlaceMark = '=';
constexpr char kClientMark = '@';

constexpr bool begins_bytecode(unsigned char first) {
    return first < ' ' && first != '\t' && first != '\n';
}

static_assert(begins_bytecode(LBC_VERSION_TARGET), "the loader would refuse what this compiler emits");

double wall_clock() {
    const std::chrono::duration<double> since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::max(since_epoch.count(), 0.0);
}

void add_old_name(const Table& globals, const char* library, const char* old_name, const char* name) {
    const Table functions = globals.get<Table>(library).value();
    functions.set(old_name, functions.index(name));
}

/// The captured `debug.info`, with nil for every native function. From an error handler a place could
/// otherwise take off the stack what only the client's own chunks are given.
int info_without_natives(lua_State* thread) {
    const int results = lua_tocfunction(thread, lua_upvalueindex(1))(thread);
    lua_checkstack(thread, 1);
    for (int index = lua_gettop(thread) - results + 1; index <= lua_gettop(thread); ++index) {
        if (!lua_iscfunction(thread, index)) continue;
        lua_pushnil(thread);
        lua_replace(thread, index);
    }
    return results;
}

void set_safe(Value environment, bool safe) {
    lua_setsafeenv(environment.thread(), environment.index(), safe);
}

void set_frozen(Context context, const Table& table, bool frozen) {
    with_value(context, table, [&](Value value) { lua_setreadonly(value.thread(), value.index(), frozen); });
}

void mark_safe(Context context, const Table& environment) {
    const std::optional<Table> safe = context.registry().get<Table>(kSafeEnvironments);
    if (!safe) return;
    safe->set(environment, true);
    with_value(context, environment, [](Value value) { set_safe(value, true); });
}

/// Functions keep the frozen globals that they use, so hiding one ends that short cut for the whole state.
void define_global(Context context, Captured<1> frozen, const Table& globals, Value key, Value value) {
    globals.set(key, value);
    if (frozen.get<Table>()->index(key).is_nil()) return;
    if (const std::optional<Table> safe = context.registry().get<Table>(kSafeEnvironments)) {
        safe->for_each([](Value environment, Value) { set_safe(environment, false); });
        context.registry().set(kSafeEnvironments, std::nullopt);
    }
}

std::string marked_name(std::string_view name, Origin origin) {
    if (origin == Origin::Prelude) return std::string(name);
    return (origin == Origin::Client ? kClientMark : kPlaceMark) + std::string(name);
}

}  // namespace

void open_libraries(Context context, bool keep_debug) {
    luaL_openlibs(context.thread());
    const Table globals = context.globals();
    for (const char* name : kRemovedGlobals) globals.set(name, std::nullopt);
    // Luau's own print writes to standard output directly, unblanked. The scheduler brings the one that
    // goes through base::print.
    globals.set("print", std::nullopt);
    const Table debug = globals.get<Table>("debug").value();
    debug.set("info", closure(context, {"info", info_without_natives}, debug.index("info")));
    if (!keep_debug) globals.set("debug", std::nullopt);

    const Table whole_os = globals.get<Table>("os").value();
    const Table os(context);
    for (const char* name : kKeptOfOs) os.set(name, whole_os.index(name));
    globals.set("os", os).set("time", Method{"time", bind<wall_clock>});
    guard_libraries(context);

    add_old_name(globals, "string", "gfind", "gmatch");
    add_old_name(globals, "math", "mod", "fmod");
}

void seal(Context context) {
    const Table frozen = context.globals();
    luaL_sandbox(context.thread());
    // Set afterwards, so that it alone stays writable.
    set_frozen(context, frozen, false);
    frozen.set("_G", Table(context));
    set_frozen(context, frozen, true);

    luaL_sandboxthread(context.thread());
    const Function on_new_global = closure(context, {"__newindex", bind<define_global>}, frozen);
    context.globals().set_metatable(Table(context).set("__index", frozen).set("__newindex", on_new_global));
    context.registry_table(kSafeEnvironments).set_metatable(Table(context).set("__mode", "k"));
    mark_safe(context, context.globals());
}

Table new_environment(Context context) {
    Table environment(context);
    environment.set_metatable(Table(context).set("__index", context.globals()));
    mark_safe(context, environment);
    return environment;
}

VmResult<Function> load(Context context, std::string_view name, const Bytecode& chunk,
                        const Table& environment) {
    const std::string_view bytes = chunk.bytes();
    if (bytes.empty() || !begins_bytecode(static_cast<unsigned char>(bytes.front()))) {
        return fail(VmError{VmError::Kind::NotBytecode, "that chunk is not bytecode"});
    }
    // Loading looks the chunk's globals up once and for all. On this thread it finds only the frozen ones.
    lua_State* loader = context.state().spare();
    binding::push_all(loader, environment);
    const int status =
        luau_load(loader, marked_name(name, chunk.origin()).c_str(), bytes.data(), bytes.size(), -1);
    Ref loaded = Ref::pop(loader);
    lua_pop(loader, 1);
    if (status == LUA_OK) return Function(std::move(loaded));
    return fail(VmError{VmError::Kind::Script, loaded.get<std::string>(context).value_or("")});
}

bool called_by_client_code(Context context) {
    lua_Debug frame;
    for (int level = 0; lua_getinfo(context.thread(), level, "s", &frame) != 0; ++level) {
        if (frame.what == std::string_view("C")) continue;
        if (frame.source[0] == kClientMark) return true;
        if (frame.source[0] == kPlaceMark) return false;
    }
    return false;
}

bool called_straight_from_client_code(Context context) {
    lua_Debug frame;
    return lua_getinfo(context.thread(), 1, "s", &frame) != 0 && frame.source[0] == kClientMark;
}

}  // namespace script::vm

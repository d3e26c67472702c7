/*
 * Builds a sandboxed script state and drives it frame by frame. The public factories all end in
 * `build_as`, which opens the libraries, installs the engine's globals and seals the state last.
 * Chunks then enter through `call`, which runs them at once, or through `run_as`, which queues
 * them for a later step. The runtime is optional: without one, the bridge is not installed,
 * `run_as` falls back to `run`, and a step only advances the scheduler and the collector.
 */
#include "script/vm/vm.h"

#include <cmath>

#include "script/bridge/environment.h"
#include "script/bridge/globals.h"
#include "script/core/enum_values.h"
#include "script/core/names.h"
#include "script/core/task.h"
#include "script/gui_values/gui_values.h"
#include "script/luau/utility.luau.h"
#include "script/values/install.h"
#include "script/vm/sandbox.h"

namespace script::vm {

using runtime::Runtime;
using scheduler::Scheduler;
using security::Identity;

struct Vm::Parts {
    // `state` is given the members through `this`, because the parameters of the same names have
    // been moved from by then.
    Parts(Role role, std::shared_ptr<Runtime> runtime, std::shared_ptr<Scheduler> scheduler)
        : role(role),
          runtime(std::move(runtime)),
          scheduler(std::move(scheduler)),
          state(this->runtime.get(), *this->scheduler, role != Role::Server) {}

    /// The runtime and the scheduler may outlive the state, and so must let go of its values first.
    ~Parts() {
        if (runtime) runtime->forget_state(state);
        scheduler->forget_state(state);
    }

    Role role;
    std::shared_ptr<Runtime> runtime;
    std::shared_ptr<Scheduler> scheduler;
    // Declared last, so that it is built after the runtime and scheduler it is given, and
    // destroyed before this object lets go of them. It is still alive while the destructor's body
    // runs.
    binding::State state;
};

// Server and Local share one identity; Core and Anonymous each have their own.
Identity default_identity(Role role) {
    if (role == Role::Core) return Identity::TarnelGameScript;
    return role == Role::Anonymous ? Identity::Anonymous : Identity::GameScript;
}

void install_libraries(dod::dom::Dom& dom) {
    const std::optional<dod::Id> game = dom.find_class("DataModel"_name);
    if (!game || dom.find_child(*game, "DodUtility")) return;
    static const dod::types::Variant source = embedded::kUtilityLuau;
    dom.set(dom.insert("ModuleScript"_name, "DodUtility", game), "Source"_name, source);
}

VmResult<Vm> Vm::build_as(Role role, std::shared_ptr<Runtime> runtime, std::shared_ptr<Scheduler> scheduler,
                          Identity identity) {
    // The runtime is copied rather than moved, since it is tested and used again below.
    Vm vm(std::make_unique<Parts>(role, runtime, std::move(scheduler)));
    const Context context = vm.context();
    binding::define_error_type(context.thread());
    open_libraries(context, /*keep_debug=*/role == Role::Core);
    values::install(context);
    names::install_typeof(context);
    gui_values::install(context);
    enums::install_enums(context);
    if (runtime) {
        bridge::install(context, /*writable=*/true, identity);
        install_libraries(runtime->dom());
    }
    TRY(scheduler::install(context));
    // Sealing freezes the globals, so whatever is to be one of them must be installed before this.
    seal(context);
    return vm;
}

VmResult<Vm> Vm::create(Role role) {
    return with_scheduler(role, std::make_shared<Scheduler>());
}

VmResult<Vm> Vm::with_scheduler(Role role, std::shared_ptr<Scheduler> scheduler) {
    return build_as(role, nullptr, std::move(scheduler), default_identity(role));
}

VmResult<Vm> Vm::with_datamodel(Role role, runtime::SharedDom dom) {
    return with_identity(role, std::move(dom), default_identity(role));
}

VmResult<Vm> Vm::with_identity(Role role, runtime::SharedDom dom, Identity identity) {
    return with_runtime(role, Runtime::from_shared(std::move(dom)), identity);
}

VmResult<Vm> Vm::with_world(Role role, runtime::SharedDom dom, std::shared_ptr<Scheduler> scheduler) {
    return with_runtime(role, Runtime::with_scheduler(std::move(dom), std::move(scheduler)),
                        default_identity(role));
}

VmResult<Vm> Vm::with_runtime(Role role, std::shared_ptr<Runtime> runtime, Identity identity) {
    // The runtime is passed as a copy: arguments are evaluated in no fixed order, and moving it
    // could empty the pointer before `shared_scheduler` is called on it. It must not be null.
    return build_as(role, runtime, runtime->shared_scheduler(), identity);
}

Vm::Vm(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defaulted here, where `Parts` is complete, as its deletion requires. A moved-from Vm has no
// parts, so it may only be assigned to or destroyed.
Vm::Vm(Vm&&) noexcept = default;
Vm& Vm::operator=(Vm&&) noexcept = default;
Vm::~Vm() = default;

Context Vm::context() const {
    return Context(parts_->state.main());
}

VmResult<Values> Vm::call(std::string_view name, const Bytecode& chunk) const {
    const Function function = TRY(load(context(), name, chunk, context().globals()));
    auto results = function.try_call(context());
    if (!results) return base::fail(VmError{VmError::Kind::Script, std::move(results).error()});
    return *std::move(results);
}

VmResult<> Vm::run_as(dod::Id script, std::string_view name, const Bytecode& chunk) const {
    if (!parts_->runtime) return run(name, chunk);
    const bridge::Handle owner = bridge::handle(*parts_->runtime, script, default_identity(parts_->role));
    // If the chunk cannot be made into a function, TRY returns that error and nothing is queued.
    scheduler().queue_call(context(), TRY(bridge::chunk(context(), owner, name, chunk, script)));
    return {};
}

VmResult<> Vm::run(std::string_view name, const Bytecode& chunk) const {
    TRY(call(name, chunk));
    return {};
}

VmResult<std::string> Vm::eval_string(std::string_view name, const Bytecode& chunk) const {
    const Ref first = TRY(call(name, chunk)).first();
    if (first.is_nil()) return std::string();
    return with_value(context(), first, [](Value value) { return value.printed(); });
}

VmResult<std::vector<Returned>> Vm::eval_values(std::string_view name, const Bytecode& chunk) const {
    const Values results = TRY(call(name, chunk));
    std::vector<Returned> copies;
    for (const Ref& result : results.refs) {
        copies.push_back(with_value(context(), result, [](Value value) { return Returned::of(value); }));
    }
    return copies;
}

bool Vm::global_is_absent(std::string_view name) const {
    return context().globals().index(name).is_nil();
}

void Vm::collect() const {
    lua_gc(context().thread(), LUA_GCSTEP, 0);
    finish_collection();
}

void Vm::collect_all() const {
    lua_gc(context().thread(), LUA_GCCOLLECT, 0);
    finish_collection();
}

// Both kinds of collection end here, so a caller that collects through `lua_gc` directly would
// skip this work.
void Vm::finish_collection() const {
    parts_->state.release_orphans();
    if (parts_->runtime) parts_->runtime->input_objects().destroy_released(parts_->runtime->dom());
}

std::size_t Vm::step(Scheduler& scheduler, double now) const {
    if (Runtime* runtime = parts_->runtime.get()) {
        runtime->flush_changed(context());
        runtime->pulse(context(), now);
        // All tweens have advanced to `now` before the first completion is reported, as the
        // argument is evaluated before the call.
        tween::report_completed(runtime->step_tweens(now));
    }
    const std::size_t resumed = scheduler.step(now);
    collect();
    return resumed;
}

std::size_t Vm::run_for(Scheduler& scheduler, float seconds) const {
    // For NaN, fmax returns its other argument, so NaN and -2 both become 0 and the frame runs at
    // the present clock.
    return step(scheduler, scheduler.now() + std::fmax(seconds, 0.0f));
}

void Vm::run_frames(Scheduler& scheduler, std::uint64_t frames) const {
    // The clock is read again for every frame, so each target lies one frame past where the
    // previous step left it. Zero frames do nothing.
    for (; frames > 0; --frames) step(scheduler, scheduler.now() + scheduler::kFrameSeconds);
}

}  // namespace script::vm

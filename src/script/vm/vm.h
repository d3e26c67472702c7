#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/binding/ref.h"
#include "script/core/runtime.h"
#include "script/reflection/security.h"
#include "script/vm/compile.h"
#include "script/vm/returned.h"

namespace script::vm {

/// What a script state is for.
enum class Role : std::uint8_t {
    /// The client's own state, and the only one with the `debug` library.
    Core,
    /// The only one that is not a client.
    Server,
    Local,
    Anonymous,
};

/// The identity of a role's scripts.
security::Identity default_identity(Role role);

/// Puts the DodUtility module under the DataModel, unless there is none or it has such a child.
void install_libraries(dod::dom::Dom& dom);

/// One sandboxed Luau state with the engine's globals. Those built without a tree have no instance API.
class Vm {
public:
    static VmResult<Vm> create(Role role);
    static VmResult<Vm> with_scheduler(Role role, std::shared_ptr<scheduler::Scheduler> scheduler);
    static VmResult<Vm> with_datamodel(Role role, runtime::SharedDom dom);
    static VmResult<Vm> with_identity(Role role, runtime::SharedDom dom, security::Identity identity);
    static VmResult<Vm> with_world(Role role, runtime::SharedDom dom,
                                   std::shared_ptr<scheduler::Scheduler> scheduler);

    /// `identity` is that of `game` and the other globals; each `script` has the role's default.
    static VmResult<Vm> with_runtime(Role role, std::shared_ptr<runtime::Runtime> runtime,
                                     security::Identity identity);

    Vm(Vm&&) noexcept;
    Vm& operator=(Vm&&) noexcept;
    ~Vm();

    /// The state, as engine code needs it to fire events and to make values.
    Context context() const;

    /// The scheduler on which the state's scripts wait.
    scheduler::Scheduler& scheduler() const { return context().scheduler(); }

    /// Queues a script with an environment of its own; it starts at the next step. Without a tree, as `run`.
    VmResult<> run_as(dod::Id script, std::string_view name, const Bytecode& chunk) const;

    /// Runs a chunk at once, in the state's globals. It cannot wait.
    VmResult<> run(std::string_view name, const Bytecode& chunk) const;

    /// As `run`, and answers the first result as text; nil gives the empty text.
    VmResult<std::string> eval_string(std::string_view name, const Bytecode& chunk) const;

    /// As `run`, and answers every result.
    VmResult<std::vector<Returned>> eval_values(std::string_view name, const Bytecode& chunk) const;

    /// Whether the global reads as nil.
    bool global_is_absent(std::string_view name) const;

    /// One step of the garbage collector.
    void collect() const;

    /// A full garbage collection.
    void collect_all() const;

    /// One frame at the clock `now`: engine events, RunService, tweens, due coroutines, and a collector step.
    /// Answers how many coroutines were resumed.
    std::size_t step(scheduler::Scheduler& scheduler, double now) const;

    /// One frame, `seconds` after the scheduler's clock; negative and NaN count as 0.
    std::size_t run_for(scheduler::Scheduler& scheduler, float seconds) const;

    /// That many frames of a sixtieth of a second.
    void run_frames(scheduler::Scheduler& scheduler, std::uint64_t frames) const;

private:
    struct Parts;

    explicit Vm(std::unique_ptr<Parts> parts);

    static VmResult<Vm> build_as(Role role, std::shared_ptr<runtime::Runtime> runtime,
                                 std::shared_ptr<scheduler::Scheduler> scheduler,
                                 security::Identity identity);

    VmResult<Values> call(std::string_view name, const Bytecode& chunk) const;

    /// Does what the finalizers of collected userdata had to put off.
    void finish_collection() const;

    std::unique_ptr<Parts> parts_;
};

}  // namespace script::vm

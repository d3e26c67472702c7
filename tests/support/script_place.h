#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "script/host/recorder.h"
#include "script/vm/vm.h"

namespace support {

/// Runs source at once in the state's globals, and answers its first result as text, or "error: " and why.
std::string eval_in(const script::vm::Vm& vm, std::string_view source, script::Origin origin);

/// A runtime with a recording host, and one script state on it.
class ScriptPlace {
public:
    /// The state's globals and scripts have the role's default identity.
    explicit ScriptPlace(dod::dom::Dom tree = {}, script::vm::Role role = script::vm::Role::Core);

    dod::dom::Dom& dom() const { return runtime->dom(); }
    script::Context context() const { return vm.context(); }
    script::scheduler::Scheduler& scheduler() const { return runtime->scheduler(); }

    /// `eval_in` this place's state.
    std::string eval(std::string_view source, script::Origin origin = script::Origin::Client) const {
        return eval_in(vm, source, origin);
    }

    /// Queues source as a script without a parent; it starts at the next frame. Fatal if it does not compile.
    void start(std::string_view source, script::Origin origin = script::Origin::Client,
               std::string_view name = "Script") const;

    /// Steps that many frames of a sixtieth of a second.
    void run_frames(std::uint64_t frames = 1) const { vm.run_frames(scheduler(), frames); }

    std::shared_ptr<script::host::Recorder> host;
    std::shared_ptr<script::runtime::Runtime> runtime;
    script::vm::Vm vm;
};

}  // namespace support

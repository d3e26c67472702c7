/*
 * Feeds each event to the lifecycle, carries out the actions it answers in their order on the
 * runtime and the VM, and hands the same actions back to the caller.
 */
#include "script/vm/shell.h"

#include "script/input/guiservice.h"
#include "script/input/service.h"

namespace script::shell {

using mobile::lifecycle::Action;

std::vector<Action> Shell::handle(const vm::Vm& vm, runtime::Runtime& runtime,
                                  mobile::lifecycle::Event event) {
    std::vector<Action> actions = lifecycle.handle(event);
    for (const Action& action : actions) {
        using enum mobile::lifecycle::ActionKind;
        switch (action.kind) {
            case CreateSurface:
            case RecreateBuffers:
                runtime.set_screen(static_cast<float>(action.width), static_cast<float>(action.height));
                // A created surface or rebuilt buffers make the place active just as Resume does,
                // once the screen has its new size.
                [[fallthrough]];
            case Resume: active = true; break;
            case ReleaseSurface:
            case Pause:
            case Stop: active = false; break;
            case FreeMemory: vm.collect_all(); break;
            // Going back only fires a signal for the scripts; `active` stays as it was.
            case Back:
                runtime.signals().fire(vm.context(), guiservice::service_of(runtime.dom()),
                                       "ShowLeaveConfirmation"_name);
                break;
        }
    }
    return actions;
}

void Shell::touch_device(dod::dom::Dom& dom, bool has_touch) {
    input::touch_enabled(dom, has_touch);
}

}  // namespace script::shell

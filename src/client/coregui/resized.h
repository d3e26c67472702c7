#pragma once

#include <unordered_map>

#include "dod/class_watch.h"
#include "script/core/runtime.h"
#include "uilayout/box.h"

namespace client::coregui {

/// What scripts were last told about the sizes of a tree's GUI.
struct KnownSizes {
    KnownSizes();

    /// The AbsoluteSize of a GUI object, or the AbsoluteContentSize of a layout.
    std::unordered_map<dod::Id, uilayout::Pair> sizes;
    /// They hold until this reports a change, and for this screen.
    dod::dom::ClassWatch watch;
    uilayout::Pair screen{};
};

/// Those sizes are computed, so no write announces them: this notes each that is new, or has moved by a
/// hundredth of a unit or more. Costs next to nothing while the GUI and the screen stay as they are.
void note_what_resized(script::runtime::Runtime& runtime, uilayout::Pair screen, KnownSizes& known);

}  // namespace client::coregui

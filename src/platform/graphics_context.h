#pragma once

#include <memory>
#include <string>

#include "base/result.h"

namespace platform {

/// An OpenGL ES 3.0 context. It belongs to the thread that made it.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    /// Sends this thread's graphics calls to this context; cheap when they already go there. False if it
    /// cannot.
    virtual bool make_current() = 0;
};

/// A context that needs no display and has no framebuffer of its own, or why there is none.
base::Result<std::shared_ptr<GraphicsContext>> headless_context();

}  // namespace platform

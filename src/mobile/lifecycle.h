#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "mobile/surface.h"

namespace mobile::lifecycle {

/// What the host reports. The numbers are those of the C interface; any above 7 counts as `Stop`.
enum class Event : std::uint8_t { Start, GraphicsReady, GraphicsGone, Pause, Resume, LowMemory, Back, Stop };

/// Where the host is in its life. The numbers are those of the C interface.
enum class Phase : std::uint8_t { Created, Running, Paused, Surfaceless, Finished };

/// What the engine must do. The numbers are those of the C interface.
enum class ActionKind : std::uint32_t {
    CreateSurface,
    RecreateBuffers,
    ReleaseSurface,
    Pause,
    Resume,
    FreeMemory,
    Back,
    Stop,
};

/// One thing to do. Only `CreateSurface` and `RecreateBuffers` have a size; that of the others is zero.
struct Action {
    ActionKind kind;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const Action&) const = default;
};

/// Turns the host's events into the engine's actions.
class Lifecycle {
public:
    Lifecycle() = default;

    /// A lifecycle that has not started yet.
    explicit Lifecycle(surface::Surface surface) : surface_(std::move(surface)) {}

    /// The actions for `event`, in order. An event that makes no sense in this phase has none.
    std::vector<Action> handle(Event event);

    /// The phase that the events so far have led to.
    Phase phase() const { return phase_; }

    /// The surface whose size the next actions will carry.
    surface::Surface& surface() { return surface_; }
    const surface::Surface& surface() const { return surface_; }

private:
    std::vector<Action> stop();

    surface::Surface surface_;
    Phase phase_ = Phase::Created;
};

}  // namespace mobile::lifecycle

/*
 * Runs the host's life as a state machine. An event and the current phase select a table row,
 * which gives the next phase and one action; without a row the phase stays and nothing is asked
 * for. Stopping is handled apart, since it can need two actions. Sizes are read from the surface
 * while an event is handled, so a resize must reach it first.
 */
#include "mobile/lifecycle.h"

#include <algorithm>

namespace mobile::lifecycle {
namespace {

struct Transition {
    Event event;
    Phase from;
    Phase to;
    ActionKind action;
};

// Each pair of event and phase has at most one row. Graphics lost while paused come back as
// Running, with no `Resume` in between.
constexpr Transition kTransitions[] = {
    {Event::Start, Phase::Created, Phase::Running, ActionKind::CreateSurface},
    {Event::GraphicsReady, Phase::Surfaceless, Phase::Running, ActionKind::RecreateBuffers},
    {Event::GraphicsGone, Phase::Running, Phase::Surfaceless, ActionKind::ReleaseSurface},
    {Event::GraphicsGone, Phase::Paused, Phase::Surfaceless, ActionKind::ReleaseSurface},
    {Event::Pause, Phase::Running, Phase::Paused, ActionKind::Pause},
    {Event::Resume, Phase::Paused, Phase::Running, ActionKind::Resume},
    {Event::LowMemory, Phase::Running, Phase::Running, ActionKind::FreeMemory},
    {Event::LowMemory, Phase::Paused, Phase::Paused, ActionKind::FreeMemory},
    {Event::Back, Phase::Running, Phase::Running, ActionKind::Back},
    {Event::Back, Phase::Paused, Phase::Paused, ActionKind::Back},
    {Event::Back, Phase::Surfaceless, Phase::Surfaceless, ActionKind::Back},
};

Size size_for(ActionKind action, const surface::Surface& surface) {
    switch (action) {
        case ActionKind::CreateSurface: return surface.buffers();
        case ActionKind::RecreateBuffers: return surface.buffers_on_resume();
        default: return {};
    }
}

}  // namespace

std::vector<Action> Lifecycle::handle(Event event) {
    // Catches numbers above `Stop` too, before the table is searched.
    if (event >= Event::Stop) return stop();
    const auto* transition = std::ranges::find_if(
        kTransitions, [&](const Transition& row) { return row.event == event && row.from == phase_; });
    if (transition == std::end(kTransitions)) return {};
    phase_ = transition->to;
    const Size size = size_for(transition->action, surface_);
    return {{transition->action, size.width, size.height}};
}

std::vector<Action> Lifecycle::stop() {
    // No row leaves `Finished`, so this is final. A second stop, or one before the start, gives no
    // actions.
    switch (std::exchange(phase_, Phase::Finished)) {
        case Phase::Running:
        case Phase::Paused: return {{ActionKind::ReleaseSurface}, {ActionKind::Stop}};
        case Phase::Surfaceless: return {{ActionKind::Stop}};
        default: return {};
    }
}

}  // namespace mobile::lifecycle

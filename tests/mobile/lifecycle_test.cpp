/*
 * Drives the lifecycle with events and checks the actions and phases that result. Each case starts
 * from a new Lifecycle, which portrait_after brings into the wanted phase by replaying events.
 */
#include "mobile/lifecycle.h"

#include <string>

#include <gtest/gtest.h>

namespace mobile::lifecycle {
namespace {

Lifecycle portrait_after(const std::vector<Event>& events) {
    Lifecycle lifecycle({720, 1280, "", 1});
    for (const Event event : events) lifecycle.handle(event);
    return lifecycle;
}

TEST(Lifecycle, AnswersEveryEventInEveryPhase) {
    using enum Event;
    const struct {
        std::vector<Event> before;
        // For the events 0 to 8: the kinds of the actions, then the new phase.
        const char* answers[9];
    } phases[] = {
        {{}, {"0>1", ">0", ">0", ">0", ">0", ">0", ">0", ">4", ">4"}},
        {{Start}, {">1", ">1", "2>3", "3>2", ">1", "5>1", "6>1", "27>4", "27>4"}},
        {{Start, Pause}, {">2", ">2", "2>3", ">2", "4>1", "5>2", "6>2", "27>4", "27>4"}},
        {{Start, GraphicsGone}, {">3", "1>1", ">3", ">3", ">3", ">3", "6>3", "7>4", "7>4"}},
        {{Stop}, {">4", ">4", ">4", ">4", ">4", ">4", ">4", ">4", ">4"}},
    };
    for (const auto& [before, answers] : phases) {
        for (std::uint8_t code = 0; code < 9; ++code) {
            Lifecycle lifecycle = portrait_after(before);
            SCOPED_TRACE(testing::Message()
                         << "event " << +code << " in " << +std::to_underlying(lifecycle.phase()));
            std::string answer;
            for (const Action& action : lifecycle.handle(Event{code})) {
                answer += std::to_string(std::to_underlying(action.kind));
            }
            EXPECT_EQ(answer + ">" + std::to_string(std::to_underlying(lifecycle.phase())), answers[code]);
        }
    }
}

TEST(Lifecycle, APortraitSurfaceComesBackAsLandscape) {
    EXPECT_EQ(portrait_after({}).handle(Event::Start).at(0), (Action{ActionKind::CreateSurface, 720, 1280}));
    // The buffers come back with the longer side as the width, so 720 by 1280 turns into 1280 by
    // 720.
    EXPECT_EQ(portrait_after({Event::Start, Event::GraphicsGone}).handle(Event::GraphicsReady).at(0),
              (Action{ActionKind::RecreateBuffers, 1280, 720}));
}

}  // namespace
}  // namespace mobile::lifecycle

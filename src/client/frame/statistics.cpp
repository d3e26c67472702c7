/*
 * Measures the frame rate over spans of at least two seconds and formats what is known about a
 * frame as text. `presented` is called once a frame and now and then yields a summary, which
 * `timing_line` turns into means, while the title and the character line read the game's present
 * state.
 */
#include "client/frame/statistics.h"

#include <utility>

#include <fmt/format.h>

namespace client {

std::optional<FrameStatistics::Summary> FrameStatistics::presented(Clock::time_point now) {
    ++frames_;
    const std::chrono::duration<float> span = now - since_;
    // Until the span is long enough the counts keep growing and the caller gets nothing.
    if (span < std::chrono::seconds(2)) return std::nullopt;
    since_ = now;
    frames_per_second_ = static_cast<float>(frames_) / span.count();
    // Handing over the count and the times also resets them, so the next span starts from zero.
    // The rate is worked out first because it needs the count: 120 frames in 2 seconds give 60.
    return Summary{frames_per_second_, std::exchange(frames_, 0), std::exchange(times, {})};
}

std::string trace::title(const Game& game, float frames_per_second, std::optional<std::size_t> players) {
    std::string text =
        fmt::format("Tarnel  {:.0f} fps  {} parts", frames_per_second, game.stage.scene.solids.size());
    // A player count of zero is still shown when one is given, while sounds and puffs appear only
    // when there are some.
    if (players) text += fmt::format("  online {} players", *players);
    if (const std::size_t sounds = game.sounds.playing()) text += fmt::format("  {} sounds", sounds);
    if (const std::size_t puffs = game.particles.count()) text += fmt::format("  {} puffs", puffs);
    return text;
}

std::string trace::timing_line(const render::scene::Scene& scene, const FrameStatistics::Summary& summary) {
    const auto mean = [&](std::chrono::duration<double, std::milli> total) {
        // The times are totals over the summary's span, so 240 ms over 120 frames prints as 2.00.
        // A summary from `presented` holds at least one frame, which keeps the divisor above zero.
        return fmt::format("{:.2f}", total.count() / summary.frames);
    };
    const FrameTimes& times = summary.times;
    // The times of the pass are printed in brackets after the script time.
    const coregui::PassTimes& pass = times.pass;
    return fmt::format("{:.1f} fps  {} parts {} meshes {} textures {} gui", summary.frames_per_second,
                       scene.solids.size(), scene.meshes.size(), scene.texture_count(), scene.gui.size()) +
           fmt::format("  tick {}ms  poll {}ms  camera {}ms  scripts {}ms", mean(times.tick),
                       mean(times.poll), mean(times.camera), mean(times.scripts)) +
           fmt::format(" (lua {} layout {} tags {} console {} resized {} atlas {})", mean(pass.lua),
                       mean(pass.layout), mean(pass.tags), mean(pass.console), mean(pass.resized),
                       mean(pass.atlas)) +
           fmt::format("  build {}ms  wait {}ms  encode {}ms", mean(times.build), mean(times.wait),
                       mean(times.encode));
}

std::string trace::character_line(const Game& game) {
    const world::humanoid::Humanoid& me = game.character.humanoid();
    const render::scene::Scene* bodies = game.stage.bodies();
    // This is the camera that the frame draws with, so while a script's seat is held, the eye and
    // target printed are the script's and not the free camera's.
    const render::scene::Camera camera = game.cameras.render_camera();
    return fmt::format("me {} yaw {} move {} state {} speed {}", to_string(me.position), me.rotation.yaw(),
                       to_string(me.move_direction), to_string(me.state), me.velocity.horizontal().length()) +
           fmt::format(" bodies ({}, {})", bodies ? bodies->solids.size() : 0,
                       bodies ? bodies->meshes.size() : 0) +
           fmt::format(" eye {} at {} scripted {} focus {} behaviour {}", to_string(camera.eye),
                       to_string(camera.target), game.cameras.is_scripted(), game.focus_text(),
                       game.mouse_behavior_text());
}

}  // namespace client

#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "client/audio/jukebox.h"
#include "client/audio/voicechat.h"
#include "client/coregui/core.h"
#include "client/frame/camera.h"
#include "client/frame/local_character.h"
#include "client/frame/puffs.h"
#include "client/frame/stage.h"
#include "render/content/resolver.h"

namespace client {

/// What a run plays: all that the server's messages and the player's input act on, and that a frame moves
/// on. It knows neither the window nor the link.
struct Game {
    using Clock = std::chrono::steady_clock;

    render::content::Resolver resolver;
    /// The one that the core scripts hold, when they run.
    script::runtime::SharedDom tree;
    /// Absent when the core scripts did not start; then nothing runs in the tree.
    std::optional<Core> core;

    Stage stage;
    camera::Director cameras;
    LocalCharacter character;
    puffs::Emitters particles;
    jukebox::Jukebox sounds = jukebox::Jukebox::quiet();
    voicechat::ClientVoice voice = voicechat::ClientVoice::silent();

    /// An error that the core scripts have yet to show the player.
    std::optional<std::string> shown_reason;

    /// Flies or places the free camera. `aspect` is the view's width over its height.
    void move_the_camera(const camera::Steering& keys, float aspect, float dt);

    /// Runs the scripts up to `now`, and moves the characters, particles and sounds on by `dt` seconds.
    void simulate(Clock::time_point now, float dt);

    /// All there is to draw, `seconds` into the run. Good until the game next changes.
    render::scene::Frame with_the_bodies(float seconds);

    /// Where the tree's Camera has its focus, and how scripts hold the mouse, for a developer to read.
    std::string focus_text() const;
    std::string mouse_behavior_text() const;
};

}  // namespace client

#pragma once

#include <memory>

#include "base/result.h"

namespace platform::sdl {

/// Keeps SDL's video running. The loop, the window and its context share it, so they may end in any order.
class Video {
public:
    /// Connects to the display, or says why it cannot.
    static base::Result<std::shared_ptr<Video>> start();

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

private:
    Video() = default;
};

}  // namespace platform::sdl

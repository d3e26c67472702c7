#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/startup/launch.h"
#include "render/images/png.h"
#include "support/folders.h"

namespace fixture {

/// All that a run which draws a picture leaves behind.
struct Shot {
    int code = 0;
    std::string out;
    std::string errors;
    /// Empty when none was written.
    render::images::Picture picture;

    std::array<std::uint8_t, 4> pixel(std::size_t x, std::size_t y) const {
        const std::uint8_t* at = &picture.rgba.at((y * picture.width + x) * 4);
        return {at[0], at[1], at[2], at[3]};
    }
};

/// Calls `run` with a launch of those arguments from `folder`, and reads back the `picture`.
template <class Run>
Shot shoot(const base::Path& folder, std::vector<std::string> arguments, const base::Path& picture, Run run) {
    // Nothing listens on port 1, so the site's settings are refused at once.
    arguments.insert(arguments.begin(), {"--placeId", "1", "--base", "http://127.0.0.1:1"});
    std::filesystem::remove(picture);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Shot shot;
    shot.code = run(client::Launch(std::move(arguments), folder, /*development=*/true));
    shot.out = testing::internal::GetCapturedStdout();
    shot.errors = testing::internal::GetCapturedStderr();
    if (const auto file = base::read_file(picture)) shot.picture = render::images::decode_png(*file).value();
    return shot;
}

}  // namespace fixture

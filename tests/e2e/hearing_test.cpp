// A player of the local game hears the village, and their own feet.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "e2e/desk.h"
#include "local/playground.h"

namespace e2e {
namespace {

struct Loudness {
    /// The root mean square of the samples.
    double rms = 0;
    float peak = 0;
};

/// What the client has played, as SDL's disk driver writes it: the client asks its device for one channel of
/// 32-bit floats at 48 kHz.
class Recording {
public:
    static constexpr std::size_t kRate = 48'000;

    explicit Recording(std::filesystem::path file) : file_(std::move(file)) {}

    /// How many samples it holds so far.
    std::size_t length() const {
        std::error_code none_yet;
        const std::uintmax_t bytes = std::filesystem::file_size(file_, none_yet);
        return none_yet ? 0 : bytes / sizeof(float);
    }

    /// How loud the samples from `first` to `end` are.
    Loudness loudness(std::size_t first, std::size_t end) const {
        std::vector<float> samples(end - first);
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(first * sizeof(float)));
        in.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(float)));
        Loudness loudness;
        double sum = 0;
        for (const float sample : samples) {
            sum += double{sample} * sample;
            loudness.peak = std::max(loudness.peak, std::abs(sample));
        }
        loudness.rms = std::sqrt(sum / static_cast<double>(samples.size()));
        return loudness;
    }

    /// The peak of each sound louder than `level` from `first` to `end`: runs of 10 ms blocks whose peaks
    /// pass it, each apart from the one before by at least a tenth of a second of blocks that do not.
    std::vector<float> loud_sounds(std::size_t first, std::size_t end, float level) const {
        constexpr std::size_t kBlock = kRate / 100, kQuietBlocks = 10;
        std::vector<float> peaks;
        std::size_t quiet = kQuietBlocks;
        for (std::size_t block = first; block + kBlock <= end; block += kBlock) {
            const float peak = loudness(block, block + kBlock).peak;
            if (peak <= level) {
                ++quiet;
                continue;
            }
            if (quiet >= kQuietBlocks) peaks.push_back(0);
            peaks.back() = std::max(peaks.back(), peak);
            quiet = 0;
        }
        return peaks;
    }

private:
    std::filesystem::path file_;
};

/// Waits until the condition holds, then for `seconds` of sound more, and answers where that sound begins and
/// ends. What the character does is timed by the server, since a frame can take long.
std::pair<std::size_t, std::size_t> listen(
    Desk& player, const Recording& heard, double seconds,
    const std::function<bool()>& condition = [] { return true; }) {
    const std::size_t first = heard.length();
    EXPECT_TRUE(player.client.until(condition));
    const std::size_t end = heard.length() + static_cast<std::size_t>(seconds * Recording::kRate);
    EXPECT_TRUE(player.client.until([&] { return heard.length() >= end; }));
    return {first, end};
}

TEST(Hearing, TheVillageSoundsAndTheFeetAreHeardWalkingAndJumping) {
    local::Playground game;
    Desk player(game.join_arguments(), {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=heard.raw"});
    const Recording heard(player.client.home / "heard.raw");
    const auto visit = [&] { return game.server().visit_of(1).value_or(local::Visit{}); };
    constexpr std::uint8_t kLanded = 7, kRunning = 8;
    const auto on_the_ground = [&] {
        const std::uint8_t state = visit().movement->humanoid_state;
        return state == kLanded || state == kRunning;
    };
    ASSERT_TRUE(player.client.until([&] { return visit().movement.has_value(); }));

    // A busy machine draws a frame in a good part of a second, and a sound begins a frame or two after what
    // makes it; so each stretch below reaches well past what it waits for, and the loudness of the village
    // alone is heard last, when every footfall has long died away. First, past the landing at the spawn
    // point. Two strides make a step.
    (void)listen(player, heard, 2, on_the_ground);
    const float walked = visit().walked;
    player.act("keydown a");
    const auto [walk_start, walk_end] =
        listen(player, heard, 0.5, [&] { return visit().walked > walked + 10; });
    player.act("keyup a");
    (void)listen(player, heard, 1.5, on_the_ground);

    const std::size_t jumps = visit().jumps;
    player.act("key space");
    const auto [jump_start, jump_end] =
        listen(player, heard, 1.5, [&] { return visit().jumps > jumps && on_the_ground(); });
    const auto [quiet_start, quiet_end] = listen(player, heard, 3);

    // The water's file has an RMS of 0.09. It laps in four places some 60 to 100 studs away, each heard at
    // a quarter to a sixth of its Volume of 1, and the master volume is 0.5: about 0.015 in all, or -36 dB.
    const Loudness standing = heard.loudness(quiet_start, quiet_end);
    EXPECT_GT(standing.rms, 0.003);

    // A footfall's file peaks at 0.9, and it plays at a Volume of 0.7 about 10 studs from the camera: near
    // 0.3, where the water stays under 0.1. Along the square the shore keeps its distance.
    EXPECT_GT(heard.loudness(walk_start, walk_end).peak, 2 * standing.peak);

    // A jump peaks at 0.8 and plays at 0.6, a landing at 0.9 and 0.8: the landing is the loudest, and the
    // jump comes before it. The character is half a second in the air.
    const std::vector<float> loud = heard.loud_sounds(jump_start, jump_end, 2 * standing.peak);
    ASSERT_FALSE(loud.empty()) << "the landing";
    const auto landing = std::ranges::max_element(loud);
    EXPECT_GT(landing - loud.begin(), 0) << "the jump, before the landing";
    EXPECT_EQ(player.client.close(), 0);
}

}  // namespace
}  // namespace e2e

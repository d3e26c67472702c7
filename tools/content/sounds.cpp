#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <span>
#include <vector>

#include "recipes.h"

namespace content {
namespace {

constexpr int kRate = 44'100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

std::size_t frames_in(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

float seconds_at(std::size_t frame) {
    return static_cast<float>(frame) / kRate;
}

/// Numbers that are the same in every build, as the pictures' noise is.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    float between(float low, float high) {
        const auto roll = static_cast<float>(engine_() - std::minstd_rand::min()) /
                          static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
        return std::lerp(low, high, roll);
    }

    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }

private:
    std::minstd_rand engine_;
};

/// A second-order filter, made after the usual cookbook of audio equalisers.
class Filter {
public:
    /// Passes the band about `centre` hertz, at a gain of 1 in its middle; a higher `q` makes it narrower.
    static Filter band_pass(float centre, float q) {
        const auto [cosine, alpha] = angles(centre, q);
        return Filter({alpha, 0, -alpha}, cosine, alpha);
    }

    /// Passes what lies below `corner` hertz.
    static Filter low_pass(float corner) {
        const auto [cosine, alpha] = angles(corner, std::numbers::sqrt2_v<float> / 2);
        return Filter({(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2}, cosine, alpha);
    }

    /// Moves the band and keeps what the filter remembers, so that a sweep does not click.
    void move_band(float centre, float q) {
        const Filter moved = band_pass(centre, q);
        b_ = moved.b_;
        a_ = moved.a_;
    }

    float operator()(float in) {
        const float out = b_[0] * in + b_[1] * in_[0] + b_[2] * in_[1] - a_[0] * out_[0] - a_[1] * out_[1];
        in_ = {in, in_[0]};
        out_ = {out, out_[0]};
        return out;
    }

private:
    struct Angles {
        float cosine;
        float alpha;
    };

    static Angles angles(float hertz, float q) {
        const float step = kTurn * hertz / kRate;
        return {std::cos(step), std::sin(step) / (2 * q)};
    }

    Filter(std::array<float, 3> b, float cosine, float alpha) {
        const float scale = 1 / (1 + alpha);
        b_ = {b[0] * scale, b[1] * scale, b[2] * scale};
        a_ = {-2 * cosine * scale, (1 - alpha) * scale};
    }

    std::array<float, 3> b_;
    std::array<float, 2> a_;
    std::array<float, 2> in_{};
    std::array<float, 2> out_{};
};

Samples white_noise(std::size_t frames, std::uint32_t seed) {
    Dice dice(seed);
    Samples noise(frames);
    for (float& sample : noise) sample = dice.between(-1, 1);
    return noise;
}

/// Scales the samples so that their root mean square is `level`.
Samples at_level(Samples samples, float level) {
    double sum = 0;
    for (const float sample : samples) sum += double{sample} * sample;
    const auto scale = static_cast<float>(level / std::sqrt(sum / static_cast<double>(samples.size())));
    for (float& sample : samples) sample *= scale;
    return samples;
}

/// Scales the samples so that the loudest reaches `peak`.
Samples at_peak(Samples samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
    return samples;
}

/// A loop through a filter, still without a seam: the filter goes round twice, so that it enters the second
/// round, which is kept, as it left the first.
Samples filtered_around(const Samples& loop, Filter filter) {
    Samples out(loop.size());
    for (int round = 0; round < 2; ++round) {
        for (std::size_t frame = 0; frame < loop.size(); ++frame) out[frame] = filter(loop[frame]);
    }
    return out;
}

/// Filtered noise of unit loudness that repeats without a seam.
Samples endless_noise(std::size_t frames, Filter filter, std::uint32_t seed) {
    return at_level(filtered_around(white_noise(frames, seed), filter), 1);
}

/// Filtered noise of unit loudness, from silence.
Samples noise(std::size_t frames, Filter filter, std::uint32_t seed) {
    Samples out = white_noise(frames, seed);
    for (float& sample : out) sample = filter(sample);
    return at_level(std::move(out), 1);
}

/// 0 before it starts; rises smoothly for `rise` seconds, then dies away by e every `fall` seconds.
float swell(float seconds, float rise, float fall) {
    if (seconds < 0) return 0;
    if (seconds < rise) return (1 - std::cos(std::numbers::pi_v<float> * seconds / rise)) / 2;
    return std::exp((rise - seconds) / fall);
}

/// Adds `sound(frame)` for `frames` frames from `start` on, carrying on from the beginning past the end, so
/// that a loop's last sounds ring on into its first.
void add_around(Samples& loop, std::size_t start, std::size_t frames,
                const std::function<float(std::size_t)>& sound) {
    for (std::size_t frame = 0; frame < frames; ++frame) loop[(start + frame) % loop.size()] += sound(frame);
}

/// A sine whose pitch glides from `from` to `to` hertz, most of the way in `glide` seconds.
Samples falling_tone(std::size_t frames, float from, float to, float glide) {
    Samples tone(frames);
    float phase = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        tone[frame] = std::sin(phase);
        phase += kTurn * std::lerp(to, from, std::exp(-seconds_at(frame) / glide)) / kRate;
    }
    return tone;
}

base::Bytes wav_of(std::span<const float> samples) {
    constexpr std::uint16_t kPcm = 1, kMono = 1, kBytesPerSample = 2;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    base::Bytes file;
    base::append(file, "RIFF");
    base::append_number<std::uint32_t>(file, 36 + data_bytes);
    base::append(file, "WAVEfmt ");
    base::append_number<std::uint32_t>(file, 16);
    base::append_number<std::uint16_t>(file, kPcm);
    base::append_number<std::uint16_t>(file, kMono);
    base::append_number<std::uint32_t>(file, kRate);
    base::append_number<std::uint32_t>(file, kRate * kBytesPerSample);
    base::append_number<std::uint16_t>(file, kBytesPerSample);
    base::append_number<std::uint16_t>(file, 16);
    base::append(file, "data");
    base::append_number<std::uint32_t>(file, data_bytes);
    for (const float sample : samples) {
        base::append_number<std::int16_t>(
            file, static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    }
    return file;
}

// Small waves that lap at the shore now and then, over a low wash, for twelve seconds that loop.
Samples water() {
    const std::size_t length = frames_in(12);
    const Samples wash = endless_noise(length, Filter::low_pass(320), 1);
    const Samples bodies[] = {endless_noise(length, Filter::band_pass(380, 0.9f), 2),
                              endless_noise(length, Filter::band_pass(560, 0.9f), 3),
                              endless_noise(length, Filter::band_pass(800, 0.9f), 4)};
    const Samples splash = endless_noise(length, Filter::band_pass(2600, 1.2f), 5);

    Samples loop(length);
    for (std::size_t frame = 0; frame < length; ++frame) {
        // Two slow breaths to the loop, so that it closes on itself.
        const float breath = 0.75f + 0.25f * std::sin(kTurn * 2 * static_cast<float>(frame) / length);
        loop[frame] = 0.22f * breath * wash[frame];
    }
    Dice dice(6);
    for (float at = 0.3f; at < 11.7f; at += dice.between(0.7f, 1.7f)) {
        const Samples& body = bodies[dice.below(3)];
        const float strength = dice.between(0.5f, 1), rise = dice.between(0.12f, 0.25f),
                    fall = dice.between(0.25f, 0.5f), spray = dice.between(0.08f, 0.15f);
        const std::size_t start = frames_in(at);
        add_around(loop, start, frames_in(rise + 6 * fall), [&](std::size_t frame) {
            const std::size_t here = (start + frame) % length;
            const float seconds = seconds_at(frame);
            return strength * (swell(seconds, rise, fall) * body[here] +
                               0.35f * swell(seconds - rise, 0.02f, spray) * splash[here]);
        });
    }
    // Water far off is heard without its hiss.
    return at_peak(filtered_around(loop, Filter::low_pass(3500)), 0.8f);
}

// A wind chime of five tubes: gusts bring a few strikes each, and the tubes ring on between them. A tube
// sounds partials at 1, 2.756 and 5.404 times its lowest, as a bar does that is free at both ends.
Samples chime() {
    constexpr float kTubes[] = {784, 880, 1046.5f, 1174.7f, 1318.5f};
    struct Partial {
        float ratio, strength, fall;
    };
    constexpr Partial kPartials[] = {{1, 1, 2.4f}, {2.756f, 0.45f, 0.8f}, {5.404f, 0.2f, 0.3f}};
    const std::size_t length = frames_in(10), ringing = frames_in(8);

    Samples loop(length);
    Dice dice(7);
    int last = -1;
    for (const float gust : {0.2f, 3.9f, 6.8f}) {
        const int strikes = 2 + dice.below(3);
        float at = gust;
        for (int strike = 0; strike < strikes; ++strike, at += dice.between(0.15f, 0.5f)) {
            // Never the same tube twice in a row.
            const int tube = last < 0 ? dice.below(5) : (last + 1 + dice.below(4)) % 5;
            last = tube;
            const float strength = dice.between(0.4f, 1);
            add_around(loop, frames_in(at), ringing, [&](std::size_t frame) {
                const float seconds = seconds_at(frame);
                float sum = 0;
                for (const Partial& partial : kPartials) {
                    sum += partial.strength * swell(seconds, 0.002f, partial.fall) *
                           std::sin(kTurn * kTubes[tube] * partial.ratio * seconds);
                }
                return strength * sum;
            });
        }
    }
    return at_peak(std::move(loop), 0.7f);
}

/// A blow of a foot: a thump that falls in pitch, the scuff of a sole and some grit. Times are in seconds.
struct Footfall {
    float seconds;
    float thump_from, thump_to, thump_fall;
    float scuff_hertz, scuff_fall;
    float grit_fall;
};

constexpr Footfall kStep{.seconds = 0.2f,
                         .thump_from = 110,
                         .thump_to = 55,
                         .thump_fall = 0.035f,
                         .scuff_hertz = 1400,
                         .scuff_fall = 0.02f,
                         .grit_fall = 0.03f};
constexpr Footfall kPushOff{.seconds = 0.4f,
                            .thump_from = 130,
                            .thump_to = 70,
                            .thump_fall = 0.02f,
                            .scuff_hertz = 900,
                            .scuff_fall = 0.05f,
                            .grit_fall = 0.03f};
constexpr Footfall kLanding{.seconds = 0.4f,
                            .thump_from = 85,
                            .thump_to = 40,
                            .thump_fall = 0.07f,
                            .scuff_hertz = 700,
                            .scuff_fall = 0.05f,
                            .grit_fall = 0.04f};

Samples footfall(const Footfall& foot, std::uint32_t seed) {
    const std::size_t frames = frames_in(foot.seconds);
    const Samples thump = falling_tone(frames, foot.thump_from, foot.thump_to, foot.thump_fall);
    const Samples scuff = noise(frames, Filter::band_pass(foot.scuff_hertz, 0.8f), seed);
    const Samples grit = noise(frames, Filter::band_pass(4000, 1), seed + 1);
    Samples sound(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float seconds = seconds_at(frame);
        sound[frame] = swell(seconds, 0.003f, foot.thump_fall) * thump[frame] +
                       0.22f * swell(seconds, 0.002f, foot.scuff_fall) * scuff[frame] +
                       0.08f * swell(seconds, 0.004f, foot.grit_fall) * grit[frame];
    }
    return at_peak(std::move(sound), 0.9f);
}

// A push off the ground, and the rush of air as the body rises.
Samples jump() {
    constexpr float kSeconds = kPushOff.seconds;
    const std::size_t frames = frames_in(kSeconds);
    const Samples push = footfall(kPushOff, 8);
    const Samples air = white_noise(frames, 10);
    Filter band = Filter::band_pass(500, 1.5f);
    Samples rush(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float along = seconds_at(frame) / kSeconds;
        band.move_band(std::lerp(500.0f, 1800.0f, along), 1.5f);
        rush[frame] = std::pow(std::sin(std::numbers::pi_v<float> * along), 2.0f) * band(air[frame]);
    }
    rush = at_level(std::move(rush), 1);
    Samples sound(frames);
    for (std::size_t frame = 0; frame < frames; ++frame)
        sound[frame] = 0.6f * push[frame] + 0.12f * rush[frame];
    return at_peak(std::move(sound), 0.8f);
}

}  // namespace

void add_sounds(Recipes& recipes) {
    recipes.push_back({"content/sounds/water.wav", [] { return wav_of(water()); }});
    recipes.push_back({"content/sounds/chime.wav", [] { return wav_of(chime()); }});
    recipes.push_back({"content/sounds/step.wav", [] { return wav_of(footfall(kStep, 11)); }});
    recipes.push_back({"content/sounds/jump.wav", [] { return wav_of(jump()); }});
    recipes.push_back({"content/sounds/landing.wav", [] { return wav_of(footfall(kLanding, 13)); }});
}

}  // namespace content

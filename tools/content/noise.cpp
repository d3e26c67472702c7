/*
 * Supplies the repeatable randomness behind the pictures. A hash of whole cell coordinates and a
 * seed drives everything: `noise` blends slopes hashed at the corners of a cell, `clouds` adds up
 * layers of it, and `stone_at` scatters one centre in each cell. Cell numbers wrap before they are
 * hashed, which is what makes the results tile. Nothing is stored between calls, so order and
 * thread don't matter.
 */
#include "noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {
namespace {

int wrapped(int value, int period) {
    // `%` keeps the sign of its left side, so -1 with a period of 8 gives -1, and the second step
    // makes it 7.
    return (value % period + period) % period;
}

int whole(float value) {
    // A plain cast would round -0.5 to 0, into the wrong cell; `floor` gives -1.
    return static_cast<int>(std::floor(value));
}

std::uint32_t scramble(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1u +
                         static_cast<std::uint32_t>(y) * 0x85ebca77u +
                         static_cast<std::uint32_t>(seed) * 0xc2b2ae3du;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

float ease(float t) {
    // Its first and second derivatives are 0 at both ends, so no creases show along the cell
    // borders.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float chance(int x, int y, int seed) {
    // A float holds 24 bits exactly, so the result never rounds up to 1.
    return static_cast<float>(scramble(x, y, seed) >> 8) / 16777216.0f;
}

float ramp(float from, float to, float value) {
    // `from` and `to` must differ, or this divides by zero.
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float fraction(float value) {
    return value - std::floor(value);
}

float noise(Point at, int across, int down, int seed) {
    const float x = at.u * static_cast<float>(across);
    const float y = at.v * static_cast<float>(down);
    const int columns[] = {wrapped(whole(x), across), wrapped(whole(x) + 1, across)};
    const int rows[] = {wrapped(whole(y), down), wrapped(whole(y) + 1, down)};
    const float right = fraction(x);
    const float below = fraction(y);
    const auto slope = [&](int i, int j) {
        // One hash gives both parts of the corner's slope, from its low and high 16 bits. The
        // value is 0 at the corner itself.
        const std::uint32_t bits = scramble(columns[i], rows[j], seed);
        return (static_cast<float>(bits & 0xffff) / 32768 - 1) * (right - static_cast<float>(i)) +
               (static_cast<float>(bits >> 16) / 32768 - 1) * (below - static_cast<float>(j));
    };
    const float t = ease(right);
    const float top = slope(0, 0) * (1 - t) + slope(1, 0) * t;
    const float bottom = slope(0, 1) * (1 - t) + slope(1, 1) * t;
    return 1.8f * (top + (bottom - top) * ease(below));
}

float clouds(Point at, int lumps, int octaves, int seed, float keep) {
    float sum = 0;
    float strength = 0.7f;
    for (int octave = 0; octave < octaves; ++octave) {
        // Shifted, or every layer would be zero at the same points.
        const float shift = 0.173f * static_cast<float>(octave);
        sum += strength *
               noise({at.u + shift, at.v + shift * 0.7f}, lumps << octave, lumps << octave, seed + octave);
        strength *= keep;
    }
    return sum;
}

Stone stone_at(Point at, int across, int seed, float disorder) {
    const float x = at.u * static_cast<float>(across);
    const float y = at.v * static_cast<float>(across);
    Stone nearest{.to_centre = 9, .to_edge = 0, .character = 0, .from_centre = {}};
    float second = 9;
    for (int row = whole(y) - 1; row <= whole(y) + 1; ++row) {
        for (int column = whole(x) - 1; column <= whole(x) + 1; ++column) {
            const int i = wrapped(column, across);
            const int j = wrapped(row, across);
            // The centre is the cell's middle moved by at most half a cell. `seed`, `seed + 1` and
            // `seed + 2` are all used, so independent fields need seeds at least 3 apart.
            const float dx = x - static_cast<float>(column) - 0.5f - (chance(i, j, seed) - 0.5f) * disorder;
            const float dy = y - static_cast<float>(row) - 0.5f - (chance(i, j, seed + 1) - 0.5f) * disorder;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // This must come before `nearest` changes, since a nearer centre turns the old nearest
            // into the second. Distances of 0.6, 0.3 and 0.5 leave 0.3 and 0.5, so `to_edge`
            // becomes 0.1.
            second = std::min(second, std::max(distance, nearest.to_centre));
            if (distance < nearest.to_centre) nearest = {distance, 0, chance(i, j, seed + 2), {dx, dy}};
        }
    }
    nearest.to_edge = (second - nearest.to_centre) / 2;
    return nearest;
}

}  // namespace content

#pragma once

namespace content {

/// A number from 0 to 1 that depends on its arguments alone.
float chance(int x, int y, int seed = 0);

/// 0 below `from`, 1 above `to`, and a smooth rise between; falls instead when `from` is the larger.
float ramp(float from, float to, float value);

/// The part of `value` after the point, from 0 to 1 also below zero.
float fraction(float value);

/// A point of a picture that tiles: both run from 0 to 1, and `v` runs down.
struct Point {
    float u = 0;
    float v = 0;
};

/// Smooth noise from about -1 to 1 that tiles, with that many lumps across and down.
float noise(Point at, int across, int down, int seed);

/// Noise with `octaves` layers, each twice as fine and `keep` times as strong as the one before.
float clouds(Point at, int lumps, int octaves, int seed, float keep = 0.5f);

/// Where a point lies in a tiling field of scattered stones.
struct Stone {
    float to_centre = 0;  ///< In stone widths.
    float to_edge = 0;    ///< In stone widths.
    float character = 0;  ///< From 0 to 1, the same all over one stone.
    Point from_centre;
};

/// The stone under `at`, with `across` stones to a row; `disorder` 0 sets them in a grid, 1 scatters them.
Stone stone_at(Point at, int across, int seed, float disorder = 1);

}  // namespace content

#pragma once

#include <functional>

#include "base/bytes.h"
#include "noise.h"
#include "render/images/picture.h"

namespace content {

using render::images::Picture;

/// A colour with straight alpha, each channel from 0 to 1.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

/// `from` at 0, `to` at 1.
Colour mix(Colour from, Colour to, float amount);

/// A square picture whose pixels are `colour_at` their centres.
Picture paint(int side, const std::function<Colour(Point)>& colour_at);

/// One point of a surface's relief.
struct Relief {
    float height = 0;  ///< In studs.
    float shade = 1;   ///< Multiplies the surface's colour; from 0 to 2.
    float gloss = 1;   ///< Multiplies the surface's gloss; from 0 to 1.
};

/// A square tile, `studs` wide, in the form that the renderer reads: slope in red and green, half the shade
/// in blue, gloss in alpha.
Picture emboss(int side, float studs, const std::function<Relief(Point)>& relief_at);

/// The picture as a PNG file.
base::Bytes png_of(const Picture& picture);

/// The picture, without its alpha, as a JPEG file.
base::Bytes jpeg_of(const Picture& picture);

}  // namespace content

/*
 * Does the geometry of a volume bounded by six planes, whose positions are relative to its own
 * eye. One volume holds another when all eight corners of the other are inside, which is enough
 * because both are convex.
 */
#include "render/gpu/volume.h"

#include <cmath>

namespace render::gpu {

using world::math::Vec3;

std::optional<std::array<Vec3, 8>> Volume::corners() const {
    std::array<Vec3, 8> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // The three bits of the index pick one plane from each opposite pair: corner 5 takes
        // planes 1, 2 and 5.
        const Vec4& a = planes_[corner & 1];
        const Vec4& b = planes_[2 + (corner >> 1 & 1)];
        const Vec4& c = planes_[4 + (corner >> 2 & 1)];
        const Vec3 bc = b.xyz.cross(c.xyz), ca = c.xyz.cross(a.xyz), ab = a.xyz.cross(b.xyz);
        const float determinant = a.xyz.dot(bc);
        if (!std::isnormal(determinant)) return std::nullopt;
        corners[corner] = (bc * a.w + ca * b.w + ab * c.w) / -determinant;
        if (!std::isfinite(corners[corner].dot(corners[corner]))) return std::nullopt;
    }
    return corners;
}

bool Volume::holds(const Volume& other) const {
    const auto corners = other.corners();
    if (!corners) return false;
    // Corners are relative to the other eye, so they are moved to this one first.
    const Vec3 shift = other.eye_ - eye_;
    for (const Vec3& corner : *corners) {
        for (const Vec4& plane : planes_) {
            if (!(plane.xyz.dot(corner + shift) + plane.w >= 0)) return false;
        }
    }
    return true;
}

Volume Volume::widened(float studs) const {
    Volume wider = *this;
    // The planes are not normalised: with a normal of length 0.025, 4 studs add 0.1.
    for (Vec4& plane : wider.planes_) plane.w += studs * plane.xyz.length();
    return wider;
}

}  // namespace render::gpu

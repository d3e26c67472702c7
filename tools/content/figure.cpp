#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "canvas.h"
#include "recipes.h"
#include "world/math.h"

namespace content {
namespace {

using world::math::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kAround = 20;

// The side of the square in a picture's upper left corner that the back of a shape shows. No round front
// reaches it.
constexpr float kBackPatch = 0.115f;
constexpr float kPatchMargin = 0.012f;

// One level cut through a shape, in studs. The figure looks along -Z.
struct Ring {
    float y;
    float half_width;
    float half_depth;
    float x = 0;
    float z = 0;
};

// From the bottom to the top; the first and the last ring are points.
using Profile = std::vector<Ring>;

// A round tummy under soft shoulders.
const Profile kTorso = {
    {-1.08f, 0, 0},       {-1.08f, 0.7f, 0.4f}, {-1.06f, 1.04f, 0.62f}, {-0.45f, 1.08f, 0.68f},
    {0.3f, 1.06f, 0.62f}, {0.82f, 1.1f, 0.54f}, {1.04f, 0.62f, 0.4f},   {1.08f, 0, 0},
};

// A right arm: it curves in to meet the shoulder, and ends in a mitten.
const Profile kArm = {
    {-0.9f, 0, 0, 0.2f},          {-0.9f, 0.3f, 0.33f, 0.2f},   {-0.58f, 0.4f, 0.43f, 0.2f},
    {-0.34f, 0.3f, 0.32f, 0.16f}, {-0.2f, 0.36f, 0.38f, 0.13f}, {0.3f, 0.39f, 0.4f, -0.03f},
    {0.72f, 0.46f, 0.42f, -0.3f}, {0.9f, 0.28f, 0.26f, -0.52f}, {0.9f, 0, 0, -0.52f},
};

// A leg in a round shoe.
const Profile kLeg = {
    {-1.02f, 0, 0, 0, -0.16f},        {-1.02f, 0.4f, 0.56f, 0, -0.16f}, {-1.0f, 0.47f, 0.66f, 0, -0.16f},
    {-0.6f, 0.46f, 0.64f, 0, -0.16f}, {-0.52f, 0.33f, 0.35f, 0, 0.1f},  {-0.4f, 0.38f, 0.4f, 0, 0.1f},
    {0.4f, 0.45f, 0.48f, 0, 0.12f},   {1.02f, 0.49f, 0.52f, 0, 0.14f},  {1.06f, 0.4f, 0.42f, 0, 0.14f},
    {1.06f, 0, 0, 0, 0.14f},
};

// At a squareness of 2 the cosine itself; higher ones press a circle out toward a square.
float squared_off(float cosine, float squareness) {
    return std::abs(cosine) < 1e-6f ? 0 : std::copysign(std::pow(std::abs(cosine), 2 / squareness), cosine);
}

Profile egg(Vec3 size, float squareness, int bands) {
    Profile rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * band / bands;
        const Vec3 half = size * (squared_off(std::sin(angle), squareness) / 2);
        rings.push_back({-squared_off(std::cos(angle), squareness) * size.y / 2, half.x, half.z});
    }
    return rings;
}

Ring between(const Ring& a, const Ring& b, float amount) {
    const auto at = [&](float Ring::* field) { return std::lerp(a.*field, b.*field, amount); };
    return {at(&Ring::y), at(&Ring::half_width), at(&Ring::half_depth), at(&Ring::x), at(&Ring::z)};
}

Profile with_corners_cut(const Profile& rough) {
    Profile rings{rough.front()};
    for (std::size_t at = 1; at + 1 < rough.size(); ++at) {
        rings.push_back(between(rough[at], rough[at - 1], 0.25f));
        rings.push_back(between(rough[at], rough[at + 1], 0.25f));
    }
    rings.push_back(rough.back());
    return rings;
}

Profile rounded(const Profile& rough) {
    return with_corners_cut(with_corners_cut(rough));
}

Profile mirrored(Profile rings) {
    for (Ring& ring : rings) ring.x = -ring.x;
    return rings;
}

// The skin over a profile, centred on the origin, as `kAround` points to a ring.
class Skin {
public:
    Skin(const Profile& rings, float squareness) : rings_(static_cast<int>(rings.size())) {
        for (const Ring& ring : rings) {
            for (int step = 0; step < kAround; ++step) {
                const float angle = 2 * kPi * step / kAround;
                points_.push_back({ring.x + ring.half_width * squared_off(std::cos(angle), squareness),
                                   ring.y,
                                   ring.z - ring.half_depth * squared_off(std::sin(angle), squareness)});
            }
        }
        world::math::Box box{points_[0], points_[0]};
        for (const Vec3 point : points_) box = {box.min.min(point), box.max.max(point)};
        for (Vec3& point : points_) point -= box.centre();
        size_ = box.max - box.min;
    }

    // A picture is stretched over the front half, and its corner over the back.
    base::Bytes to_obj() const {
        std::string text;
        for (int ring = 0; ring < rings_; ++ring) {
            for (int step = 0; step < kAround; ++step) text += vertex_lines(ring, step);
        }
        for (const Vec3 point : points_) text += back_line(point);
        for (int ring = 0; ring + 1 < rings_; ++ring) {
            for (int step = 0; step < kAround; ++step) text += face_line(ring, step);
        }
        return base::to_bytes(text);
    }

private:
    static int index_of(int ring, int step) { return ring * kAround + (step + kAround) % kAround; }
    Vec3 at(int ring, int step) const { return points_[index_of(ring, step)]; }

    Vec3 normal_at(int ring, int step) const {
        if (ring == 0 || ring == rings_ - 1) return {0, ring == 0 ? -1.0f : 1.0f, 0};
        const Vec3 along = at(ring, step + 1) - at(ring, step - 1);
        return along.cross(at(ring + 1, step) - at(ring - 1, step)).direction_or_zero();
    }

    std::string vertex_lines(int ring, int step) const {
        const Vec3 point = at(ring, step), normal = normal_at(ring, step);
        return fmt::format("v {:.4f} {:.4f} {:.4f}\nvn {:.3f} {:.3f} {:.3f}\nvt {:.4f} {:.4f}\n", point.x,
                           point.y, point.z, normal.x, normal.y, normal.z, 0.5f - point.x / size_.x,
                           0.5f + point.y / size_.y);
    }

    // The back is the same left and right, so half of it fills the patch, but for a margin against bleeding.
    std::string back_line(Vec3 point) const {
        const auto within = [](float share) {
            return std::lerp(kPatchMargin, kBackPatch - kPatchMargin, share);
        };
        return fmt::format("vt {:.4f} {:.4f}\n", within(2 * std::abs(point.x) / size_.x),
                           1 - within(0.5f - point.y / size_.y));
    }

    std::string face_line(int ring, int step) const {
        const auto corner = [&](int up, int on) {
            const int number = index_of(ring + up, step + on) + 1;
            return fmt::format(" {0}/{1}/{0}", number,
                               step < kAround / 2 ? number : number + rings_ * kAround);
        };
        // At either end two of the four corners fall together.
        return "f" + corner(0, 0) + (ring > 0 ? corner(0, 1) : "") + (ring + 2 < rings_ ? corner(1, 1) : "") +
               corner(1, 0) + "\n";
    }

    std::vector<Vec3> points_;
    Vec3 size_;
    int rings_;
};

// Lays `paint` over `below` where `distance`, counted outward from a shape's edge, is negative.
Colour coat(Colour below, Colour paint, float distance, float softness = 0.004f) {
    const float cover = paint.a * ramp(softness, -softness, distance);
    const float alpha = cover + below.a * (1 - cover);
    Colour colour = alpha > 0 ? mix(below, paint, cover / alpha) : below;
    colour.a = alpha;
    return colour;
}

constexpr Colour kHair{0.34f, 0.2f, 0.12f};

// How far down the hair reaches where the front of the head meets the back.
constexpr float kHairAtEars = 0.52f;

// Negative within the hair at the back, which falls from the ears to the nape.
float nape(Point at) {
    const auto share = [](float place) { return (place - kPatchMargin) / (kBackPatch - 2 * kPatchMargin); };
    return share(at.v) - std::lerp(kHairAtEars, 0.8f, ramp(1, 0.6f, share(at.u)));
}

// Negative within a fringe that is swept to both sides from a parting.
float fringe(Point at) {
    const auto lock = [&](float u, float v, float radius) { return std::hypot(at.u - u, at.v - v) - radius; };
    const float temples = std::max(0.43f + 0.25f * (at.v - 0.3f) - std::abs(at.u - 0.5f), at.v - kHairAtEars);
    return std::min({lock(0.2f, -0.42f, 0.7f), lock(0.98f, -0.02f, 0.33f), temples});
}

Colour hair(Point at) {
    constexpr Colour kBare{kHair.r, kHair.g, kHair.b, 0};
    const bool is_back = at.u < kBackPatch && at.v < kBackPatch;
    return is_back ? coat(kBare, kHair, nape(at), 0.015f) : coat(kBare, kHair, fringe(at));
}

// Bright eyes under raised brows, rosy cheeks and an open smile. Other players' heads have no second
// picture, so the hair is in this one too.
Colour face(Point at) {
    constexpr Colour kInk{0.16f, 0.11f, 0.12f}, kWhite{1, 1, 1}, kRose{0.95f, 0.38f, 0.36f};
    const float side = std::abs(at.u - 0.5f);
    const auto oval = [&](float u, float v, float radius, float tallness) {
        return std::hypot(u, (at.v - v) / tallness) - radius;
    };
    const float glint = at.u - (at.u < 0.5f ? 0.33f : 0.67f) + 0.016f;
    const float mouth = std::max(oval(side, 0.625f, 0.125f, 1.05f), -oval(side, 0.1f, 0.55f, 1));
    const float brow = std::max(std::abs(oval(side - 0.17f, 0.43f, 0.14f, 1)) - 0.009f,
                                oval(side - 0.185f, 0.29f, 0.06f, 1));

    Colour colour = hair(at);
    colour =
        coat(colour, {kRose.r, kRose.g, kRose.b, 0.45f}, oval(side - 0.29f, 0.61f, 0.06f, 0.75f), 0.035f);
    colour = coat(colour, kInk, std::min({oval(side - 0.17f, 0.46f, 0.052f, 1.5f), brow, mouth}));
    colour = coat(colour, kWhite, oval(glint, 0.43f, 0.018f, 1.15f));
    return coat(colour, kRose, std::max(oval(side, 0.765f, 0.07f, 0.85f), mouth + 0.012f));
}

}  // namespace

void add_figure(Recipes& recipes) {
    const auto add = [&](std::string_view name, const Profile& profile, float squareness) {
        recipes.push_back(
            {fmt::format("content/fonts/{}.mesh", name), [=] { return Skin(profile, squareness).to_obj(); }});
    };
    add("headL", egg({1.5f, 1.45f, 1.45f}, 2, 12), 2);
    add("head", egg({1.8f, 1.6f, 1.55f}, 2.4f, 20), 2.3f);
    add("torso", rounded(kTorso), 2.7f);
    add("leftarm", rounded(mirrored(kArm)), 2.2f);
    add("rightarm", rounded(kArm), 2.2f);
    add("leftleg", rounded(kLeg), 2.4f);
    add("rightleg", rounded(kLeg), 2.4f);
    recipes.push_back({"content/textures/face.png", [] { return png_of(paint(512, face)); }});
    recipes.push_back({"content/textures/hair.png", [] { return png_of(paint(512, hair)); }});
}

}  // namespace content

#pragma once

#include "script/binding/tags.h"
#include "script/values/vector3.h"

namespace script::values {

/// A half-line. The length of the direction matters only to the ray cast, as its reach.
struct Ray {
    static constexpr Tag kTag = Tag::Ray;

    Vector3 origin, direction;

    /// The same ray with a direction of length 1, or 0 if it had none. A direction too long to measure, or
    /// an infinite one, keeps its way; a NaN in it makes every component NaN.
    Ray unit() const;

    /// The point of the ray that is nearest to `point`; the origin for one behind it.
    Vector3 closest_point(Vector3 point) const;

    /// How far `point` is from `closest_point`.
    float distance(Vector3 point) const;

    bool operator==(const Ray&) const = default;
};

}  // namespace script::values

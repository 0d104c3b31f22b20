/*
 * Works out the box around a transformed rectangle and the inverse of a transform. All four
 * corners are mapped, since a rotation can make any of them the outermost.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Affine::apply(const Rect& rect) const {
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.right(), rect.bottom()});
    const Point r = apply(Point{rect.left(), rect.top()});
    const Point s = apply(Point{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) {
        constexpr float far = std::numeric_limits<float>::infinity();
        return {0, 0, 0, 0, far, far};
    }
    // Doubling and then adding 10 inverts to halving and then subtracting 5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine

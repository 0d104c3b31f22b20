/*
 * Plain rectangle arithmetic on values, with the origin at the bottom left and y pointing up.
 */
#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>
#include <array>

namespace engine {

/// Anticlockwise from the origin.
constexpr std::array<Point, 4> cornersOf(const Rect& rect) {
    // Neighbours in the list share an edge, so it can be filled as a polygon as it stands.
    return {rect.origin, Point{rect.right(), rect.bottom()}, Point{rect.right(), rect.top()},
            Point{rect.left(), rect.top()}};
}

/// What both cover; without area when they are apart.
constexpr Rect overlap(const Rect& a, const Rect& b) {
    const Point from{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    const Point to{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
    // Spans 0 to 10 and 20 to 30 would give -10, which becomes 0.
    return {from, {std::max(to.x - from.x, 0.f), std::max(to.y - from.y, 0.f)}};
}

// A width of 10 with margin 2 becomes 14.
constexpr Rect grown(const Rect& rect, float margin) {
    return {rect.origin - Point{margin, margin},
            {rect.size.width + 2 * margin, rect.size.height + 2 * margin}};
}

constexpr float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

} // namespace engine

/*
 * Collects filled polygons and draws them in the order they were added, so later ones cover
 * earlier ones.
 */
#include "engine/scene/ShapeNode.h"

#include "engine/render/RectMath.h"
#include "engine/render/Renderer.h"

namespace engine {

void ShapeNode::drawPolygon(std::vector<Point> corners, Color fill) {
    polygons_.push_back({std::move(corners), fill});
}

void ShapeNode::drawRect(const Rect& rect, Color fill, float borderWidth) {
    // The border is added to the rectangle itself, so a bordered rectangle is still one polygon.
    const auto corners = cornersOf(grown(rect, borderWidth));
    drawPolygon({corners.begin(), corners.end()}, fill);
}

void ShapeNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Polygon& polygon : polygons_)
        renderer.fillPolygon(polygon.corners, state.transform, {polygon.fill, state.opacity});
}

} // namespace engine

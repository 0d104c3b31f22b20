#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Filled shapes in the node's own space.
class ShapeNode : public Node {
public:
    static ShapeNode* create() { return make<ShapeNode>(); }

    /// The polygon must be convex.
    void drawPolygon(std::vector<Point> corners, Color fill);
    /// A border has the colour of the fill and lies outside the rectangle.
    void drawRect(const Rect& rect, Color fill, float borderWidth = 0);

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Polygon {
        std::vector<Point> corners;
        Color fill;
    };

    std::vector<Polygon> polygons_;
};

} // namespace engine

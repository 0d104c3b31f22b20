/*
 * Fills the content rectangle with the node's current colour, at the opacity worked out from the
 * node and its parents.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    setColor(tintOf(color));
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(getContentRect(), state.transform, {tintOf(getColor()), state.opacity});
}

} // namespace engine

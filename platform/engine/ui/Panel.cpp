/*
 * Draws a filled background along with its children, and clips both to the content rectangle if
 * asked.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

Panel::Panel() {
    Widget::setAnchorPoint({0, 0});
}

void Panel::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible())
        return;
    const DrawState own = stateUnder(parent);
    if (clipping_)
        renderer.pushClipRect(own.transform.apply(getContentRect()));
    drawWithChildren(renderer, own);
    // Pairs with the push above, so `clipping_` must not change while the children draw.
    if (clipping_)
        renderer.popClipRect();
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (background_.a > 0)
        renderer.fillRect(getContentRect(), state.transform, {background_, state.opacity});
}

} // namespace engine::ui

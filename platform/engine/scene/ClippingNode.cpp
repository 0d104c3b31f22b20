/*
 * Draws the stencil between beginStencil and applyStencil, and then the node with its children up
 * to endStencil. Stage calls are passed on by hand, since the walk over the children does not
 * reach the stencil.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_)
        stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible() || !stencil_) {
        Node::visit(renderer, parent);
        return;
    }
    const DrawState own = stateUnder(parent);
    renderer.beginStencil(alphaThreshold_, inverted_);
    // Only the transform is handed down; this node's opacity is not.
    stencil_->visit(renderer, {own.transform});
    renderer.applyStencil();
    drawWithChildren(renderer, own);
    renderer.endStencil();
}

} // namespace engine

#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node draws, or only where it does not.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

    /// The stencil is placed like a child but is not one. Without a stencil nothing is clipped.
    Node* getStencil() const { return stencil_; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// A stencil picture counts where its alpha is above this; at 1, the default, its whole rectangle does.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace engine

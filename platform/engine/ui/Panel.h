#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A box of widgets, anchored at its lower left corner.
class Panel : public Widget {
public:
    static Panel* create() { return make<Panel>(); }
    Panel();

    bool isClippingEnabled() const override { return clipping_; }
    void setClippingEnabled(bool clipping) { clipping_ = clipping; }
    /// Transparent by default.
    void setBackgroundColor(Color color) { background_ = color; }

    void visit(Renderer& renderer, const DrawState& parent) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color background_{0, 0, 0, 0};
    bool clipping_ = false;
};

} // namespace engine::ui

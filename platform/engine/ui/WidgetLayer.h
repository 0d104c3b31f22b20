#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ScrollView;

/// Gives each touch to the uppermost of the widgets below it that wants it, and lets any other touch pass.
class WidgetLayer : public Layer {
public:
    static WidgetLayer* create() { return make<WidgetLayer>(); }
    WidgetLayer();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void deliver(TouchEvent event, const Touch& touch);

    Weak<Widget> touched_;
    Weak<ScrollView> scrollView_; ///< Around the touched widget; it follows the touch and may take it over.
};

} // namespace engine::ui

#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

/// A window on a taller area that is dragged up and down. Its children are placed from the lower left
/// corner of that area, and it starts at the top.
class ScrollView : public Panel {
public:
    ScrollView();

    /// Never less than the view's own height.
    float getInnerHeight() const;
    /// Keeps the distance from the top, as far as the new height allows.
    void setInnerHeight(float height);
    /// How far the view is below the top of the area.
    float getScrollOffset() const { return offset_; }
    /// Whether the area can be pulled past its ends, and springs back; off by default.
    void setBounceEnabled(bool bounces) { bounces_ = bounces; }

    /// Whether the present touch has moved far enough to be a drag rather than a tap.
    bool isDragging() const { return dragging_; }
    void handleTouch(TouchEvent event, const Touch& touch) override;
    void update(float dt) override;
    void onEnter() override;

protected:
    void placeContent() override;

private:
    void drag(const Touch& touch);
    void glide(float dt);
    void scrollTo(float offset);
    float withinEnds(float offset) const;

    float innerHeight_ = 0;
    float offset_ = 0;
    float offsetLastFrame_ = 0;
    float speed_ = 0;
    bool bounces_ = false;
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace engine::ui

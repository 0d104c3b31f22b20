#include "engine/ui/WidgetLayer.h"

#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

Widget* widgetAt(Node& node, Point world) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!node.isVisible() || (widget && widget->isClippingEnabled() && !widget->containsWorldPoint(world)))
        return nullptr;
    const auto& children = node.getChildren();
    // The last child is drawn on top. Counted down by index: clang-tidy 14 cannot read the GNU library's
    // reversed views.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (Widget* found = widgetAt(*children[i], world))
            return found;
    }
    return widget && widget->acceptsTouches() && widget->containsWorldPoint(world) ? widget : nullptr;
}

ScrollView* scrollViewAround(const Node& node) {
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above); view && view->acceptsTouches())
            return view;
    }
    return nullptr;
}

/// A widget that has left the scene hears no more: what its listeners point to may be gone.
void tell(Widget* widget, TouchEvent event, const Touch& touch) {
    if (widget && widget->isRunning())
        widget->handleTouch(event, touch);
}

} // namespace

WidgetLayer::WidgetLayer() {
    setTouchEnabled(true);
}

bool WidgetLayer::touchBegan(const Touch& touch) {
    touched_ = isShown() ? widgetAt(*this, touch.location) : nullptr;
    if (!touched_)
        return false;
    scrollView_ = scrollViewAround(*touched_);
    deliver(TouchEvent::Began, touch);
    return true;
}

void WidgetLayer::touchMoved(const Touch& touch) {
    tell(scrollView_, TouchEvent::Moved, touch);
    if (scrollView_ && scrollView_->isDragging())
        tell(std::exchange(touched_, nullptr), TouchEvent::Cancelled, touch);
    else
        tell(touched_, TouchEvent::Moved, touch);
}

void WidgetLayer::touchEnded(const Touch& touch) {
    deliver(TouchEvent::Ended, touch);
}

void WidgetLayer::touchCancelled(const Touch& touch) {
    deliver(TouchEvent::Cancelled, touch);
}

void WidgetLayer::deliver(TouchEvent event, const Touch& touch) {
    tell(scrollView_, event, touch);
    tell(touched_, event, touch);
}

} // namespace engine::ui

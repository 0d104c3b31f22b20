#include "engine/ui/Widget.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace engine::ui {

Widget::Widget() {
    Node::setAnchorPoint(centred);
}

void Widget::setAnchorPoint(Point anchor) {
    Node::setAnchorPoint(anchor);
    placeContent();
}

void Widget::setContentSize(Size size) {
    Node::setContentSize(size);
    placeContent();
}

void Widget::placeContent() {
    const Point anchor = getAnchorPoint();
    const Size size = getContentSize();
    // The origin is the lower left corner as seen from the anchor: a centred widget of 100 by 40
    // gives {-50, -20}.
    setContentOrigin({-anchor.x * size.width, -anchor.y * size.height});
}

void Widget::scaleToWidth(float width) {
    // An empty widget keeps its scale, since there is nothing to divide by.
    if (getContentSize().width > 0)
        setScale(width / getContentSize().width);
}

void Widget::scaleToHeight(float height) {
    if (getContentSize().height > 0)
        setScale(height / getContentSize().height);
}

Widget* Widget::reportMissing(std::string_view name, Widget* standIn) {
    log::fault("\"{}\" has no widget \"{}\" of the kind asked for", getName(), name);
    standIn->setName(std::string(name));
    return standIns_.emplace_back(standIn);
}

void Widget::setTextOf(std::string_view name, std::string_view text) {
    // Tried quietly first, so that a fault is logged only when neither kind of label is there.
    if (auto* glyphs = tryFind<GlyphLabel>(name))
        glyphs->setText(text);
    else
        find<Label>(name)->setText(text);
}

void Widget::setTextOf(std::string_view name, int number) {
    setTextOf(name, std::to_string(number));
}

void Widget::setPictureOf(std::string_view name, std::string_view picture) {
    find<ImageView>(name)->setPicture(picture);
}

void Widget::setVisibleOf(std::string_view name, bool visible) {
    find(name)->setVisible(visible);
}

void Widget::setAvailable(bool available) {
    setVisible(available);
    setTouchEnabled(available);
}

void Widget::onClick(std::function<void()> handler) {
    addTouchEventListener([handler = std::move(handler)](Widget*, TouchEvent event) {
        // Ended comes only from a finger lifted inside, or from a drag surface; handleTouch has
        // turned any other end into Cancelled.
        if (event == TouchEvent::Ended)
            handler();
    });
}

bool Widget::containsWorldPoint(Point world) const {
    return getContentRect().contains(convertToNodeSpace(world));
}

void Widget::handleTouch(TouchEvent event, const Touch& touch) {
    // Keeps the widget alive to the end of the call, since a listener may remove it from its
    // parent.
    const Ref<Widget> held = this;
    touch_ = touch;
    // A finger that has not moved is still on the widget, even if the widget has slid or shrunk away.
    const bool inside =
        dragSurface_ || touch.location == touch.startLocation || containsWorldPoint(touch.location);
    pressed_ = inside && (event == TouchEvent::Began || event == TouchEvent::Moved);
    if (event == TouchEvent::Ended && !inside)
        event = TouchEvent::Cancelled;
    // Checked after the change above, so a finger lifted outside does not reach the hook.
    if (event == TouchEvent::Ended)
        touchEndedInside();

    // Copies, since a listener may replace itself.
    for (const TouchListener& listener : {listener_, soundListener_}) {
        if (listener)
            listener(this, event);
    }
}

void Widget::onExit() {
    // A widget out of the scene gets no further touch events, so nothing else would clear this.
    pressed_ = false;
    Node::onExit();
}

} // namespace engine::ui

/*
 * Turns raw touches on a node into a pressed state, a click or a sideways drag. touchBegan records
 * where the node and the finger are, and the later handlers measure against those two points. A
 * touch still pressed at its release is a click; one that lost its press on the way can only
 * become a drag. No touch begins until configTouchTest has set a hit node.
 */
#include "Widgets/NodeTouch.h"

#include "Core/Event.h"
#include "engine/input/TouchDispatcher.h"

namespace tilewander {
namespace {

constexpr float scrollTolerance = 1;
constexpr float clickTolerance = 20;
constexpr float dragDistance = 10;

} // namespace

bool NodeTouch::touchBegan(const Touch& touch) {
    if (!touchEnable_ || !checkThisTouchable() || !checkParentTouchable() || !checkTouched(touch))
        return false;
    applyTouchState(true);
    startWorldPos_ = node_.getWorldPosition();
    startTouchPos_ = hitNode_->convertToNodeSpace(touch.location);
    return true;
}

void NodeTouch::touchMoved(const Touch& touch) {
    if (!pressed_)
        return;
    const bool scrolled =
        endTouchWhenScroll_ && distance(node_.getWorldPosition(), startWorldPos_) > scrollTolerance;
    // Leaving the hit area, or scrolling where that counts, ends the press visibly. Coming back
    // does not restore it, since only touchBegan sets it.
    if (!checkTouched(touch) || scrolled)
        applyTouchState(false);
    else if (distance(hitNode_->convertToNodeSpace(touch.location), startTouchPos_) > clickTolerance)
        pressed_ = false; // It looks pressed until the release, which is then no click.
}

void NodeTouch::touchEnded(const Touch& touch) {
    if (pressed_) {
        applyTouchState(false);
        activateTouch();
        return;
    }
    const float leftwards = startTouchPos_.x - hitNode_->convertToNodeSpace(touch.location).x;
    // touchMoved may have dropped the press without a redraw, so the released look is drawn here.
    renderTouchState();
    // With a start at x 100, a release at 70 gives 30, a left drag, and one at 130 gives -30, a
    // right drag.
    if (leftwards > dragDistance) {
        Event::post(Event::dragLeft);
        dragLeft();
    } else if (leftwards < -dragDistance) {
        Event::post(Event::dragRigth);
        dragRight();
    }
}

void NodeTouch::touchCancelled(const Touch&) {
    pressed_ = false;
    renderTouchState();
}

void NodeTouch::startDelegateTouch() {
    TouchDispatcher::instance().addHandler(node_, *this, touchPriority_, true);
    registered_ = true;
}

void NodeTouch::stopDelegateTouch() {
    TouchDispatcher::instance().removeHandler(*this);
    registered_ = false;
}

void NodeTouch::setTouchPriority(int priority) {
    if (priority == touchPriority_)
        return;
    touchPriority_ = priority;
    if (registered_)
        startDelegateTouch();
}

// Unlike the overload with a rect, this needs a non-null node and also replaces size_.
void NodeTouch::configTouchTest(Node* node) {
    configTouchTest(node, node->getContentRect());
    size_ = node->getContentSize();
}

void NodeTouch::configTouchTest(Node* node, Rect rect) {
    hitNode_ = node;
    hitRect_ = rect;
}

bool NodeTouch::checkParentTouchable() const {
    return !node_.getParent() || node_.getParent()->isShown();
}

bool NodeTouch::checkTouched(const Touch& touch) const {
    return hitNode_ && hitRect_.contains(hitNode_->convertToNodeSpace(touch.location));
}

void NodeTouch::applyTouchState(bool pressed) {
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    renderTouchState();
}

} // namespace tilewander

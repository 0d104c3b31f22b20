/*
 * Scrolls a tall area inside a clipped window. Touch events only move the offset and record
 * whether a finger holds the view, while the per-frame update measures the finger's speed during
 * the hold and lets the view glide on with it afterwards. Every change of offset goes through
 * scrollTo, which clamps it unless bouncing is on and then places the content anew. With bouncing
 * on, drag and glide treat the stretch past an end differently from the area itself.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float dragThreshold = 12;
constexpr float pullPastEnd = 0.4f; ///< How much of the finger's way the area follows there.
constexpr float restingSpeed = 10;

// Rates of exponential decay, per second.
constexpr float glideFriction = 3;
constexpr float frictionPastEnd = 40;
constexpr float springRate = 12;
constexpr float speedMemoryRate = 30;

float remainingAfter(float dt, float rate) {
    return std::exp(-rate * dt);
}

} // namespace

ScrollView::ScrollView() {
    setClippingEnabled(true);
    setTouchEnabled(true);
}

float ScrollView::getInnerHeight() const {
    return std::max(innerHeight_, getContentSize().height);
}

void ScrollView::setInnerHeight(float height) {
    innerHeight_ = height;
    scrollTo(withinEnds(offset_));
}

void ScrollView::placeContent() {
    // With an area of 300 and a view of 100, the view's lower edge lies at 200 in the area at
    // offset 0, and at 0 at offset 200.
    setContentOrigin({0, getInnerHeight() - getContentSize().height - offset_});
}

float ScrollView::withinEnds(float offset) const {
    // The upper bound is never below 0, as clamp requires, because getInnerHeight() is at least
    // the view's height.
    return std::clamp(offset, 0.f, getInnerHeight() - getContentSize().height);
}

void ScrollView::scrollTo(float offset) {
    offset_ = bounces_ ? offset : withinEnds(offset);
    placeContent();
}

void ScrollView::onEnter() {
    Panel::onEnter();
    // A view that left the scene during a touch is not told of its end, and would otherwise stay
    // held and never glide.
    held_ = dragging_ = false;
    scheduleUpdate();
}

void ScrollView::handleTouch(TouchEvent event, const Touch& touch) {
    held_ = event == TouchEvent::Began || event == TouchEvent::Moved;
    if (event == TouchEvent::Moved)
        drag(touch);
    else
        dragging_ = false;
    if (event == TouchEvent::Began)
        speed_ = 0;
    // Comes last so that listeners already find the new offset and drag state.
    Panel::handleTouch(event, touch);
}

void ScrollView::drag(const Touch& touch) {
    // Once set, this holds for the rest of the touch, even if the finger returns to within the
    // threshold.
    dragging_ = dragging_ || std::abs(touch.location.y - touch.startLocation.y) > dragThreshold;
    if (!dragging_)
        return;
    const float way = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previousLocation).y;
    // A view that has shrunk to nothing maps every point to infinity.
    if (std::isfinite(way))
        scrollTo(offset_ +
                 (offset_ + way == withinEnds(offset_ + way) || !bounces_ ? way : way * pullPastEnd));
}

// While held, the speed is a running mean: at 60 frames a second e^-0.5, about 0.61, of the old
// speed stays each frame, so a single jerky frame does not decide the glide.
void ScrollView::update(float dt) {
    if (!held_)
        glide(dt);
    else if (dt > 0)
        speed_ = std::lerp((offset_ - offsetLastFrame_) / dt, speed_, remainingAfter(dt, speedMemoryRate));
    // Also kept up while gliding, so that the first speed measured in a new touch spans one frame
    // only.
    offsetLastFrame_ = offset_;
}

void ScrollView::glide(float dt) {
    const float end = withinEnds(offset_);
    // Zero between the ends. At 20 past an end, a frame of 1/60 s leaves 20 * e^-0.2, about 16.4;
    // below 0.5 the view lands exactly on the end, which the comparison with `end` relies on.
    const float excess = (offset_ - end) * remainingAfter(dt, springRate);
    speed_ *= remainingAfter(dt, offset_ == end ? glideFriction : frictionPastEnd);
    if (std::abs(speed_) < restingSpeed)
        speed_ = 0;
    scrollTo(end + (std::abs(excess) < 0.5f ? 0 : excess) + speed_ * dt);
}

} // namespace engine::ui

// Dragging the level map, its glide and its spring back.
#include "Scenes/MapScene.h"

#include "Core/Global.h"
#include "Core/UserData.h"
#include "Rules/MapGlide.h"
#include "engine/action/Actions.h"

namespace tilewander {
namespace {

// How far past either resting limit a drag may pull the map: with limits of -2200 and 0, between
// -2250 and 50.
constexpr float overscroll = 50;
constexpr float springTime = 0.5f;
// Marks the spring's action so that a new touch can stop that one alone.
constexpr int springTag = 1;

} // namespace

// With the origin at 0, a view 800 high and a map of 3000, this is -2200: the map's top then meets
// the top of the view.
float MapScene::lowestY() const {
    return highestY() + Global::designVisibleSize().height - mapHeight_;
}

float MapScene::highestY() {
    return Global::designOriginPos().y;
}

void MapScene::setMapContainerPos() {
    constexpr float belowMiddle = 10;
    const int level = UserData::getInstance()->getCustomTag();
    const ui::Layout& button = *levelButton(level);
    const float inSection = button.getPosition().y + button.getContentSize().height / 2;
    const float y = getLayoutHeight(level) + inSection * button.getParent()->getScale() - belowMiddle;

    const Point origin = Global::designOriginPos();
    const float centre = Global::toIns()->designCenter().y;
    // Near either end the map rests at its limit; elsewhere the button comes to the middle. With
    // the origin at 0 and a centre of 400, a button at 1000 puts the container at -600.
    const float containerY = y < centre                ? highestY()
                             : mapHeight_ - y < centre ? lowestY()
                                                       : origin.y - (y - centre);
    mapContainer_->setPosition({origin.x, containerY});
}

void MapScene::touchPanelEvent(ui::Widget* panel, ui::TouchEvent event) {
    if (const auto distance = drag(panel->getTouch(), event))
        glideSpeed_ = rules::glideSpeedFromLand(dragSpeed(*distance));
}

void MapScene::touchHouseEvent(ui::Widget* button, ui::TouchEvent event) {
    const auto distance = drag(button->getTouch(), event);
    // Began and Moved give an empty optional, which compares below any number and fails the second
    // test too. A release after a short move counts as a tap, and so does one while scrolling is
    // barred, since endDrag then returns 0.
    if (distance > rules::mapTapDistance)
        glideSpeed_ = rules::glideSpeedFromLevel(dragSpeed(*distance));
    else if (distance)
        openBeginLayer(button->getTag());
}

std::optional<float> MapScene::drag(const Touch& touch, ui::TouchEvent event) {
    switch (event) {
    case ui::TouchEvent::Began: beginDrag(touch); break;
    case ui::TouchEvent::Moved: moveDrag(touch); break;
    case ui::TouchEvent::Ended: return endDrag(touch);
    case ui::TouchEvent::Cancelled:
        stopAutoScroll();
        boundScroll();
        break;
    }
    return std::nullopt;
}

void MapScene::beginDrag(const Touch& touch) {
    stopAutoScroll();
    // The spring has to stop before containerStartY_ is read, or it would go on pulling the map
    // from under the finger.
    if (mayScroll())
        mapContainer_->stopActionByTag(springTag);
    touchStartY_ = clampY_ = touch.startLocation.y;
    containerStartY_ = mapContainer_->getPosition().y;
    isTouching_ = true;
}

void MapScene::moveDrag(const Touch& touch) {
    if (!mayScroll())
        return;
    // Measured from the start of the touch, not from the last move, so a finger that overshot the
    // limit must come back as far before the map follows.
    const float wanted = containerStartY_ + touch.location.y - touchStartY_;
    const float y = std::max(std::min(wanted, highestY() + overscroll), lowestY() - overscroll);
    if (y != wanted)
        clampY_ = touch.location.y;
    mapContainer_->setPositionY(y);
}

float MapScene::endDrag(const Touch& touch) {
    isTouching_ = false;
    isGliding_ = mayScroll();
    if (!isGliding_)
        return 0;
    const float y = mapContainer_->getPosition().y;
    const bool atLimit = y <= lowestY() - overscroll || y >= highestY() + overscroll;
    const float rise = (atLimit ? clampY_ : touch.location.y) - touchStartY_;
    glideDown_ = rise < 0;
    return std::abs(rise);
}

bool MapScene::mayScroll() const {
    return allows(getAcceptAction(), AcceptAction::SwipeUp) ||
           allows(getAcceptAction(), AcceptAction::SwipeDown);
}

float MapScene::dragSpeed(float distance) const {
    // A release before any frame was counted leaves holdTime_ at 0, and dividing by 1 avoids a
    // division by zero.
    return distance / (holdTime_ > 0 ? holdTime_ : 1);
}

void MapScene::update(float dt) {
    if (isGliding_)
        autoScroll(dt);
    recordScrollTime(dt);
    setVisibleMap();
}

void MapScene::autoScroll(float dt) {
    const float distance = rules::glideDistance(glideSpeed_, glideTime_, dt);
    glideTime_ += dt;
    // The glide ends when braking has used up the speed or a step leaves the resting limits. A tap
    // leaves glideSpeed_ at 0, so it ends here on the next frame and any overscroll springs back.
    if (glideSpeed_ > glideTime_ * rules::glideDeceleration) {
        const float y = mapContainer_->getPosition().y + (glideDown_ ? -distance : distance);
        mapContainer_->setPositionY(y);
        if (y >= lowestY() && y <= highestY())
            return;
    }
    stopAutoScroll();
    boundScroll();
}

void MapScene::stopAutoScroll() {
    glideSpeed_ = glideTime_ = holdTime_ = 0;
    isGliding_ = isTouching_ = false;
}

void MapScene::boundScroll() {
    const float y = mapContainer_->getPosition().y;
    // The lower limit is applied last, so it wins when a map shorter than the view puts lowestY
    // above highestY.
    if (const float rest = std::max(std::min(y, highestY()), lowestY()); rest != y)
        mapContainer_->runAction(moveTo(springTime, {Global::designOriginPos().x, rest}), springTag);
}

void MapScene::recordScrollTime(float dt) {
    if (isTouching_)
        holdTime_ += dt;
}

void MapScene::setVisibleMap() {
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        ui::Layout& section = *sections_[index];
        const bool shown = isInView(section.getPosition().y, section.getContentSize().height);
        section.setVisible(shown);
        markerSheets_[index]->setVisible(shown);
    }
}

bool MapScene::isInView(float y, float height) const {
    const float scale = mapContainer_->getScale();
    // The lower edge, measured from the bottom of the view. With the container at -600, scale 1
    // and origin 0, a piece at 500 that is 480 high spans -100 to 380 and is in view.
    const float bottom = mapContainer_->getPosition().y + y * scale - Global::designOriginPos().y;
    return bottom <= Global::designVisibleSize().height && bottom + height * scale >= 0;
}

} // namespace tilewander

/*
 * Slides a ring of portraits by one place per swipe or button press and tells the delegate which
 * pet is now selected. refreshPetPos starts the animations, reorders portraits_ and changes the
 * selection at once, while the portraits are still moving. Until petActionEnd resets slide_,
 * further slides are refused.
 */
#include "Scenes/Popup/PetPanel.h"

#include "Core/Event.h"
#include "Core/MusicEngine.h"
#include "Widgets/Pictures.h"
#include "config/PetConfig.h"
#include "engine/action/Actions.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace tilewander {
namespace {

constexpr int ringSize = lastPetId - firstPetId + 1;
constexpr int middlePlace = 1;
constexpr float leastSwipe = 10;
constexpr float slideTime = 0.5f;
constexpr float portraitScale = 0.75f;

int aroundRing(int place) {
    // Adding ringSize first keeps the remainder from going negative. In a ring of 4, place -1
    // becomes 3 and place 4 becomes 0.
    return (place + ringSize) % ringSize;
}

int neighbour(int petTag, int steps) {
    return firstPetId + aroundRing(petTag - firstPetId + steps);
}

ActionPtr breathe() {
    return repeatForever(sequence(sineInOut(scaleTo(1, portraitScale * 0.99f, portraitScale * 1.02f)),
                                  sineInOut(scaleTo(1, portraitScale))));
}

} // namespace

PetPanel::PetPanel(Size size, int petTag, PetPanelDelegate* delegate)
    : selectTag_(petTag), lastTag_(petTag), delegate_(delegate) {
    setContentSize(size);
    // An unknown pet leaves the ring empty, and refreshPetPos then does nothing.
    if (petTag < firstPetId || petTag > lastPetId)
        return;
    // Place 0 gets the pet before the selected one, and place 1, the middle, the selected one.
    for (int place = 0; place < ringSize; ++place)
        addPortrait(neighbour(petTag, place - middlePlace), place);
}

void PetPanel::addPortrait(int petTag, int place) {
    auto* portrait = ui::ImageView::create(petPortrait(petTag));
    portrait->setScale(portraitScale);
    portrait->setPosition(positionOf(place));
    portrait->runAction(breathe());
    addChild(portrait, place, petTag);
    portraits_.push_back(portrait);
}

Point PetPanel::positionOf(int place) const {
    const Size size = getContentSize();
    return size.centre() + Point{size.width * static_cast<float>(place - middlePlace), 0};
}

void PetPanel::touchPetEvent(const ui::Widget& sender, ui::TouchEvent type) {
    const Touch& touch = sender.getTouch();
    const float dragDistance = touch.location.x - touch.startLocation.x;
    if (type == ui::TouchEvent::Ended && std::abs(dragDistance) > leastSwipe)
        refreshPetPos(dragDistance < 0 ? Slide::Left : Slide::Right);
}

void PetPanel::refreshPetPos(Slide slide) {
    if (slide_ != Slide::None || portraits_.empty())
        return;
    slide_ = slide;
    Event::post(Event::showBtnInPetHomePoint);
    Event::post(Event::showPetHomePoint);
    if (delegate_ && slide == Slide::Left)
        delegate_->petMoveLeftCallback();
    else if (delegate_)
        delegate_->petMoveRightCallback();

    const int shift = static_cast<int>(slide);
    // The targets may lie one place outside the ring. With 4 portraits a slide to the left aims at
    // -1, 0, 1 and 2; the first glides out and petActionEnd then puts it at place 3.
    for (int place = shift; Node * portrait : portraits_) {
        portrait->runAction(sequence(exponentialOut(moveTo(slideTime, positionOf(place))),
                                     callWithNode([this, place](Node& node) { petActionEnd(node, place); })));
        ++place;
    }
    // Keeps the list in order from left to right: after a slide to the left the first portrait
    // becomes the last, after one to the right the last becomes the first.
    std::rotate(portraits_.begin(), portraits_.begin() + aroundRing(-shift), portraits_.end());

    // The old pet must be noted before dragActionEnd replaces the selection. Portraits moving left
    // bring in the next pet, hence the minus.
    setLastTag(selectTag_);
    dragActionEnd(neighbour(selectTag_, -shift));
    playSound("PAGE");
}

void PetPanel::petActionEnd(Node& portrait, int place) {
    portrait.setPosition(positionOf(aroundRing(place)));
    slide_ = Slide::None;
}

void PetPanel::dragActionEnd(int petTag) {
    setSelectTag(petTag);
    if (delegate_)
        delegate_->petActionEndCallback(petTag, PetConfig::getByTag(petTag));
}

} // namespace tilewander

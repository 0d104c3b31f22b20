/*
 * Draws a fighter's life as a strip that is scaled to its share of full life. The bar is built
 * transparent; `follow` puts it over a fighter and takes on its figures, `showLife` moves the
 * strip, and `showPetBloodBar` fades the bar into view for a moment.
 */
#include "Objects/LifeBar.h"

#include "Objects/Pet.h"
#include "Widgets/Placing.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

#include <fmt/core.h>

#include <algorithm>

namespace tilewander {
namespace {

constexpr std::string_view background = "new_pet_xueBg.png";
/// The attack type's icon stands across the bar's left end; all of them are of one size.
constexpr std::string_view typeIcon = "attack_0.png";

/// The bar's middle over the fighter's position: above its head, lower for the witch, who is drawn taller.
float riseOver(const Pet& pet) {
    // Half the height leads from the middle to the head: a height of 200 gives 150, or 75 for the
    // witch.
    return pet.getArmatureSize().height / 2 + (pet.isWitch() ? -25 : 50);
}

float heightOf(std::string_view picture) {
    const SpriteFrame* frame = SpriteFrame::named(picture);
    return frame ? frame->getSize().height : 0;
}

Label* hiddenLabel() {
    Label* label = Label::create("", "Helvetica", 18);
    label->setVisible(false);
    return label;
}

} // namespace

LifeBar::LifeBar() : Sprite(SpriteFrame::named(background)) {
    const Size size = getContentSize();
    const Point left{0, size.height / 2};
    hpBar_ = addPicture(*this, "new_pet_xue.png", {.at = left, .anchor = {0, 0.5f}});
    attackIcon_ = addPlaced(*this, Sprite::create(), {.at = left, .anchor = {0.8f, 0.5f}, .z = 100});
    hpLabel_ = addPlaced(*this, hiddenLabel(), {.at = size.centre(), .z = 100});
    nameLabel_ = addPlaced(*this, hiddenLabel(), {.at = {0, size.height}, .anchor = {}, .z = 3});
    // The children take on the bar's opacity, so one fade shows and hides them together.
    setCascadeOpacity(true);
    setOpacity(0);
}

void LifeBar::follow(const Pet& pet) {
    setPosition(pet.getFightPos() + Point{0, riseOver(pet)});
    attackIcon_->setPicture(fmt::format("attack_{}.png", toInt(pet.getAttackType())));
    nameLabel_->setString(pet.getName());
    showLife(pet, 0);
}

float LifeBar::reachAbove(const Pet& pet) {
    return riseOver(pet) + std::max(heightOf(background), heightOf(typeIcon)) / 2;
}

void LifeBar::showLife(const Pet& pet, float duration) {
    hpLabel_->setString(fmt::format("{} / {}", pet.getCurrentBloodNum(), pet.getTotalBloodNum()));
    const int total = pet.getTotalBloodNum();
    // The casts keep the fraction that whole numbers would cut to 0: 30 of 120 gives 0.25. Without
    // a total the strip is empty.
    const float share =
        total > 0 ? static_cast<float>(pet.getCurrentBloodNum()) / static_cast<float>(total) : 0;
    hpBar_->stopAllActions();
    hpBar_->runAction(scaleTo(duration, share, 1));
}

void LifeBar::showPetBloodBar() {
    // A change during the 1.2 s show starts it afresh; the old fade-out would otherwise hide the
    // new figures.
    stopAllActions();
    runAction(sequence(fadeTo(0.1f, opaque), delay(0.8f), fadeTo(0.3f, 0)));
}

} // namespace tilewander

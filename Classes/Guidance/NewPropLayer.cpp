/*
 * Builds a card that starts tiny and invisible, pops it open for one prop and can fade it away
 * again. The constructor loads the burst's armature file and lays out the fixed pictures;
 * showGetPropAni then adds the prop's own picture and starts the motions. Everything hangs on one
 * card sprite whose opacity cascades, so fading that sprite fades the rest.
 */
#include "Guidance/NewPropLayer.h"

#include "Core/MusicEngine.h"
#include "Widgets/Effect.h"
#include "Widgets/Placing.h"
#include "config/PropConfig.h"
#include "engine/action/Actions.h"
#include "engine/armature/ArmatureCache.h"

#include <fmt/format.h>

namespace tilewander {
namespace {

constexpr const char* burstArmatureFile = "huodetixing.ExportJson";
constexpr Point middle{NewPropLayer::side / 2, NewPropLayer::side / 2};
constexpr float growDelay = 0.2f;
constexpr float growTime = 1.0f;
constexpr float elasticPeriod = 0.3f;
constexpr float sparkleLead = 0.1f; ///< How far into a star's growth its sparkles start.
constexpr float sparkleHeight = 70;

ActionPtr popOpen() {
    return sequence(delay(growDelay), elasticOut(scaleTo(growTime, 1), elasticPeriod));
}

} // namespace

NewPropLayer::NewPropLayer() {
    setContentSize({side, side});
    setAnchorPoint(centred);
    setIgnoreAnchorForPosition(false);
    ArmatureCache::instance().addFile("huodetixing0.png", "huodetixing0.plist", burstArmatureFile);
    buildCard();
}

NewPropLayer::~NewPropLayer() {
    ArmatureCache::instance().removeFile(burstArmatureFile);
}

void NewPropLayer::buildCard() {
    card_ = addPlaced(*this, Sprite::create(), {middle});
    card_->setContentSize({side, side});
    // showGetPropAni multiplies this scale by 10 to end at full size, so the two numbers must
    // change together.
    card_->setScale(0.1f);
    card_->setCascadeOpacity(true);
    card_->setOpacity(0);

    auto* rays = addPicture(*card_, "newPropGuang.png", {middle});
    rays->setScale(1.6f);
    rays->runAction(repeatForever(rotateBy(10, 360)));
    addPicture(*card_, "newPropKuang.png", {middle});
    addPicture(*card_, "newPropTitle.png", {{side / 2, 64}, {0.5f, 1}});

    leftStar_ = addPicture(*card_, "newPropXing.png", {{54, 5}, {1, 0}});
    rightStar_ = addPicture(*card_, "newPropXing.png", {{202, 5}, {0, 0}});
    rightStar_->setFlipX(true);
    for (Sprite* star : {leftStar_, rightStar_})
        star->setScale(0.01f);
}

void NewPropLayer::showGetPropAni(ItemId prop) {
    // An unknown prop leaves before the sound and the motions, so the card stays invisible.
    const PropConfig* record = PropConfig::getByTag(prop);
    if (!record)
        return;
    playSound("UNLOCK");

    card_->removeChildByTag(propPictureTag);
    auto* picture =
        addPicture(*card_, fmt::format("newProp{}.png", record->res), {middle, centred, 0, propPictureTag});
    picture->setScale(0.01f);
    card_->setOpacity(0);

    card_->runAction(together(fadeTo(0.1f, opaque), elasticOut(scaleBy(growTime, 10), elasticPeriod)));
    growStar(*leftStar_);
    growStar(*rightStar_);
    picture->runAction(popOpen());
}

void NewPropLayer::growStar(Sprite& star) {
    star.runAction(popOpen());
    const Point above = star.getPosition() + Point{0, sparkleHeight};
    // The sparkles start 0.3 seconds in, when the star has been growing for 0.1. The timer belongs
    // to the card, which is also the node that the burst is added to.
    card_->runAfter(growDelay + sparkleLead,
                    [card = card_, above] { addBurst("jiesuodaoju.plist", *card, above); });
}

void NewPropLayer::hideGetPropAni(const std::function<void(NewPropLayer&)>& hidden) {
    card_->runAction(fadeTo(1.0f, 0));
    if (Node* picture = card_->getChildByTag(propPictureTag))
        picture->setVisible(false);
    // The callback runs at once, while the card still has its one second fade ahead of it.
    if (hidden)
        hidden(*this);
    playSound("BUTTONCLOSE");
}

} // namespace tilewander

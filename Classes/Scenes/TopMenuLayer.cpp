/*
 * Keeps the menu's balances, timers and red dots in step with the player's profile. The
 * constructor loads the sprite sheets, builds the widgets and then subscribes to events; an event
 * mostly just says that something changed, and the handler reads the new value from UserData. The
 * layout code calls the same setters while it builds, so first display and later updates share one
 * path. The subscriptions last until the destructor removes them.
 */
#include "Scenes/TopMenuLayer.h"

#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Widgets/LabelAtlasUtil.h"
#include "config/PetConfig.h"
#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace tilewander {

TopMenuLayer::TopMenuLayer() {
    setAnchorPoint({0, 0});
    // Both sheets must be loaded before initUI, which creates its sprites by frame name.
    SpriteFrameCache::instance().addSpriteFramesWithFile("top_menu_layer.plist");
    SpriteFrameCache::instance().addSpriteFramesWithFile("top_menu_res.plist");
    initUI();
    // This has to follow initUI, because observeRedDot copies the button pointers as they are at
    // this moment.
    observeProfile();
}

TopMenuLayer::~TopMenuLayer() {
    // The handlers hold this layer's pointer, so they must go before the layer does.
    Event::remove(this);
}

void TopMenuLayer::observeProfile() {
    // Takes a member function or a lambda alike, and registers it under this layer so that the
    // destructor's single remove covers it.
    const auto on = [this](Event::Name name, auto handler) { Event::add(this, handler, name); };
    on(Event::userCoin, &TopMenuLayer::setCoin);
    on(Event::userDiamond, &TopMenuLayer::setDiamond);
    on(Event::userGetPower, &TopMenuLayer::setPower);
    on(Event::userVip, &TopMenuLayer::setPower); // The stamina cap grows with the VIP level.
    on(Event::userPowerReplyTime, &TopMenuLayer::changePowerTime);
    on(Event::userOnlineRewardReplyTime, &TopMenuLayer::changeonLineRewardTime);
    on(Event::refreshBtn, &TopMenuLayer::refreshTopButtonPos);
    on(Event::getNewPet, &TopMenuLayer::showPetHome);
    on(Event::cleanTopMenuLayer, [this] { removeFromParent(); });

    observeRedDot(honorBtn_, Event::showHonorPoint, Event::hideHonorPoint);
    observeRedDot(sideTaskBtn_, Event::showSildTaskPoint, Event::hideSildTaskPoint);
    observeRedDot(rechargeBtn_, Event::showRechargeBtnPoint, Event::hideRechargeBtnPoint);
    on(Event::showMainTaskPoint, [this] { showMainTaskPoint(true); });
    on(Event::hideMainTaskPoint, [this] { showMainTaskPoint(false); });
    // Showing the dot asks the pets again, so the event alone does not light it; hiding is
    // unconditional.
    on(Event::showPetHomePoint, [this] { upgradeBtn_->setPointVisilbe(showUpgradeBtnPoint()); });
    on(Event::hidePetHomePoint, [this] { upgradeBtn_->setPointVisilbe(false); });

    on(Event::showFirstChargePackagePoint, &TopMenuLayer::showFirstGiftPoint);
    on(Event::quickPaySuccess, [] { Event::post(Event::showFirstChargePackagePoint); });
    on(Event::hideFirstCharge, [this] {
        // The button exists only once showFirstGiftBtn has run, so the event may arrive while the
        // pointer is null.
        if (firstGiftBtn_)
            firstGiftBtn_->setVisible(false);
    });
}

void TopMenuLayer::observeRedDot(UnitButton* button, Event::Name show, Event::Name hide) {
    Event::add(
        this, [button] { button->setPointVisilbe(true); }, show);
    Event::add(
        this, [button] { button->setPointVisilbe(false); }, hide);
}

void TopMenuLayer::setCoin() {
    coinLabel_->setString(Lang::formatInt(UserData::getInstance()->getCoin()));
}

void TopMenuLayer::setDiamond() {
    diamondLabel_->setString(Lang::formatInt(UserData::getInstance()->getDiamond()));
}

void TopMenuLayer::setPower() {
    const auto& profile = *UserData::getInstance();
    powerLabel_->setString(
        LabelAtlasUtil::progressText(profile.getPower(), UserData::getMaxPower(profile.getVipLevel())));
}

void TopMenuLayer::changePowerTime() {
    const auto& profile = *UserData::getInstance();
    const int pool = profile.getCurAddPower();
    // Full needs both no countdown and a pool at its VIP cap. With a cap of 30, a pool of 30 and 0
    // seconds left the word shows; at 29 the time label stays.
    const bool full = profile.getReplyTime() == 0 && pool >= UserData::getAddMaxPower(profile.getVipLevel());
    poolBadge_->setVisible(pool > 0);
    poolLabel_->setString(Lang::formatInt(pool));
    poolFullSprite_->setVisible(full);
    powerTimeLabel_->setVisible(!full);
    powerTimeLabel_->setString(LabelAtlasUtil::timeText(profile.getReplyTime()));
}

void TopMenuLayer::changeonLineRewardTime() {
    const int secondsLeft = UserData::getInstance()->getOnlineRewardTime();
    // At 1 second the countdown still shows; at 0 it gives way to the ready picture and the red
    // dot.
    const bool ready = secondsLeft < 1;
    onlineGiftBtn_->setPointVisilbe(ready);
    giftReadySprite_->setVisible(ready);
    giftTimeLabel_->setVisible(!ready);
    giftTimeLabel_->setString(LabelAtlasUtil::timeText(secondsLeft));
}

bool TopMenuLayer::showUpgradeBtnPoint() {
    // The search ends at the first pet that can grow in stage, level or skill; with no pets the
    // answer is false.
    return std::ranges::any_of(UserData::getInstance()->getPet(), [](const PetConfig* pet) {
        return pet->isCanUpStage() || pet->isCanUpLevel() || pet->isCanUpSkill();
    });
}

void TopMenuLayer::showFirstGiftPoint() {
    const auto& profile = *UserData::getInstance();
    if (firstGiftBtn_)
        firstGiftBtn_->setPointVisilbe(profile.getFirstChargeAchieve() && !profile.getFirstChargeFinish());
}

void TopMenuLayer::showMainTaskPoint(bool due) {
    mainTaskBtn_->setPointVisilbe(due);
    // Stopping first keeps a repeated event from stacking a second endless action on the mark.
    stopMarkAction();
    if (!due)
        startMarkAction();
}

void TopMenuLayer::startMarkAction() {
    // One round takes 2.4 seconds: 0.1 to grow, 0.8 to swing, 0.5 to settle and 1 at rest. It ends
    // at rotation 0 and scale 1, so the next round starts without a jump.
    taskMark_->runAction(repeatForever(sequence(scaleTo(0.1f, 1.2f), rotateTo(0.2f, 30), rotateTo(0.2f, -30),
                                                rotateTo(0.2f, 30), rotateTo(0.2f, 0),
                                                elasticOut(scaleTo(0.5f, 1), 0.5f), delay(1))));
}

void TopMenuLayer::stopMarkAction() {
    // The action can be cut off in mid swing, so the rotation and scale are put back by hand.
    taskMark_->stopAllActions();
    taskMark_->setRotation(0);
    taskMark_->setScale(1);
}

} // namespace tilewander

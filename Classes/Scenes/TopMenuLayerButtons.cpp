/*
 * Handles presses on the menu's buttons, and the arrival of a new pet. Most handlers open a popup
 * as a child of this layer. The two timer buttons instead check the profile, hand over goods
 * beside the button, update the profile and redraw their own countdown. A press that comes too
 * early leads to a message, whose closing may open the limited package.
 */
#include "Scenes/TopMenuLayer.h"

#include "Core/Global.h"
#include "Core/Lang.h"
#include "Core/StatisticalModel.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/Popup/FirstGiftLayer.h"
#include "Scenes/Popup/GameBagLayer.h"
#include "Scenes/Popup/GameSettingLayer.h"
#include "Scenes/Popup/HonorLayer.h"
#include "Scenes/Popup/LimitedPackageLayer.h"
#include "Scenes/Popup/MainTaskLayer.h"
#include "Scenes/Popup/PetHomeLayer.h"
#include "Scenes/Popup/RechargeLayer.h"
#include "Scenes/Popup/TaskLayer.h"
#include "Widgets/Offers.h"
#include "Widgets/RewardNode.h"
#include "Widgets/SysTipLayer.h"
#include "analytics/Analytics.h"
#include "config/OnlineRewardConfig.h"
#include "config/PropConfig.h"

namespace tilewander {
namespace {

GuidanceHelper& guidance() {
    return *GuidanceHelper::sharedGuidanceHelper();
}

/// The goods of an online gift, each reported as taken.
std::vector<ObjectItem> unwrap(const OnlineRewardConfig& gift) {
    std::vector<ObjectItem> goods;
    const auto take = [&goods](ItemId id, std::string_view name, int count) {
        // An empty part of the gift is neither handed over nor reported.
        if (count <= 0)
            return;
        goods.push_back({id, count});
        analytics::event("102", Lang::format("领取%s*%d", name, count));
    };
    take(ItemId::Coin, "金币", gift.coin);
    take(ItemId::Diamond, "钻石", gift.diamond);
    // The table is searched only for an id above None, and an id without an entry adds nothing to
    // the goods.
    if (const auto* item = gift.itemId > ItemId::None ? PropConfig::getByTag(gift.itemId) : nullptr)
        take(gift.itemId, item->name, gift.num);
    return goods;
}

} // namespace

void TopMenuLayer::addDiamondSelector() {
    openPopup<RechargeLayer>(*this, noTag, "transfer.json");
}

void TopMenuLayer::addPowerBtnSelector() {
    offerStaminaPack(*this);
}

void TopMenuLayer::addCoinBtnSelector() {
    offerCoinPack(*this);
}

void TopMenuLayer::mainTaskSelector() {
    openPopup<MainTaskLayer>(*this, PopupTag::mainTask, "mainMisson.json");
    // The check comes after the popup is opened, so that the popup is already in the tree when the
    // tutorial runs.
    guidance().checkGuidanceUIAction();
}

void TopMenuLayer::taskSelector() {
    openPopup<TaskLayer>(*this, noTag, "mission.json");
}

void TopMenuLayer::settingSelector() {
    openPopup<GameSettingLayer>(*this, noTag, "setting.json");
}

void TopMenuLayer::bagSelector() {
    openPopup<GameBagLayer>(*this, noTag, "bag.json");
}

void TopMenuLayer::honorSelector() {
    openPopup<HonorLayer>(*this, noTag, "mission.json");
}

void TopMenuLayer::petHomeSelector() {
    const int step = guidance().getCurrGuidanceId();
    // In these two tutorial steps the home opens on the first pet, whichever pet is current.
    const bool taught = step == guidanceStep::skillUp || step == guidanceStep::stageUp;
    const int petId = taught ? firstPetId : UserData::getInstance()->getCurPetTag();
    openPopup<PetHomeLayer>(*this, PopupTag::petHome, "home.json", petId);
    guidance().checkGuidanceUIAction();
}

void TopMenuLayer::showPetHome(int petId) {
    // Without a parent there is no page to hang the popup on, and doTouchAction is not posted
    // either.
    if (!getParent())
        return;
    // Outside the tutorial, which looks for it here, the home must lie over the page's other popups too.
    if (const int step = guidance().getCurrGuidanceId(); step == 0 || step == guidanceStep::secondPetArrived)
        openPopup<PetHomeLayer>(*getParent(), PopupTag::petHome, "home.json", petId)->setZOrder(zOrder::tip);
    else
        openPopup<PetHomeLayer>(*this, PopupTag::petHome, "home.json", petId);
    Event::post(Event::doTouchAction);
}

void TopMenuLayer::firstChargeGiftSelector() {
    openPopup<FirstGiftLayer>(*this, noTag, "firstTransfer.json")->initFirstGift();
    analytics::event("125", "首充引导成功用户");
}

void TopMenuLayer::backSelector() {
    LoadingScene::travel(SceneId::Main, SceneId::Map);
}

void TopMenuLayer::onLinePowerSelector() {
    auto& profile = *UserData::getInstance();
    const int pool = profile.getCurAddPower();
    // An empty pool is tested before full stamina, so a player with neither room nor pool gets the
    // "not yet" message. Full stamina leaves the pool untouched.
    if (pool <= 0) {
        showNotYet();
    } else if (profile.getPower() >= UserData::getMaxPower(profile.getVipLevel())) {
        showToast(*this, "亲，您的精力已满，不能领取哦");
    } else {
        analytics::event("102", Lang::format("领取精力*%d", pool));
        giveBeside(*onlinePowerBtn_, {{ItemId::Power, pool}});
        // The pool was read into a local before this call, so the report and the reward use the
        // amount from before the profile changed.
        profile.setAddTime();
        changePowerTime();
    }
}

void TopMenuLayer::onLineGiftSelector() {
    auto& profile = *UserData::getInstance();
    // A gift is handed out only when the countdown stands at exactly 0.
    if (profile.getOnlineRewardTime() != 0) {
        showNotYet();
        return;
    }
    const int tag = profile.getCurAddReward();
    const auto* gift = OnlineRewardConfig::getByTag(tag);
    const auto* next = OnlineRewardConfig::getByTag(OnlineRewardConfig::nextTag(tag));
    // Both entries are needed: this gift for its goods, the next one for the length of the new
    // wait. The test stands before unwrap, which reports the goods as it lists them, so nothing is
    // reported for a gift that is not given.
    if (!gift || !next)
        return;
    giveBeside(*onlineGiftBtn_, unwrap(*gift));
    profile.setAddRewardTimes(next->time);
    // The count starts at 1: the gift with firstTag counts as 1, the one two tags later as 3.
    StatisticalModel::getInstance()->countOnlineReward(tag - OnlineRewardConfig::firstTag + 1);
    changeonLineRewardTime();
}

void TopMenuLayer::giveBeside(const UnitButton& button, const std::vector<ObjectItem>& goods) {
    // The height is measured from the design centre. A button at y 600 with the centre at 320
    // gives 280.
    const float height = button.getPosition().y - Global::toIns()->designCenter().y;
    showReward(*this, RewardNode::create(goods, false, true), {0, height});
}

void TopMenuLayer::showNotYet() {
    // The text mentions the limited package only while it is unfinished, the same condition under
    // which closing the message opens it.
    showMessage(*this,
                UserData::getInstance()->getLimitePackageFinish()
                    ? "亲，领取时间还没到哦，再耐心等等吧~~"
                    : "亲，领取时间还没到哦，现在限量礼包有惊喜哦，去瞧瞧吧~~",
                [this](Node* tip) { closeTipLayer(tip); });
}

void TopMenuLayer::closeTipLayer(Node* tip) {
    // The cast is unchecked, so this may only be given the tip that showMessage passes to its
    // callback.
    static_cast<TipLayer*>(tip)->closePopup();
    // The profile is read again here, so a package finished while the message was up is not
    // offered.
    if (!UserData::getInstance()->getLimitePackageFinish())
        openPopup<LimitedPackageLayer>(*this, noTag, "present.json")->initData(false);
}

} // namespace tilewander

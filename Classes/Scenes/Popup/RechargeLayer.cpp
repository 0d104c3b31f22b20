/*
 * Sells five tiers of diamonds and shows the VIP progress and the gift for a first recharge. A tap
 * only starts a purchase; the outcome comes back as an event, to checkPaySuccess for a tier and to
 * quickPay for the quick recharge. The handlers change the profile first and then redraw the
 * labels from it. The gift's block is wired or removed when the popup opens, and removed later
 * once the gift is claimed.
 */
#include "Scenes/Popup/RechargeLayer.h"

#include "Core/Event.h"
#include "Core/IosAndroid.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Scenes/Popup/GiftPacks.h"
#include "Scenes/Popup/TopBarFit.h"
#include "Scenes/Popup/VipPrivilegeLayer.h"
#include "Widgets/Motions.h"
#include "Widgets/Purchases.h"
#include "Widgets/RewardNode.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/AndroidChargeConfig.h"
#include "engine/armature/ArmatureCache.h"

namespace tilewander {
namespace {

constexpr std::string_view glowFile = "vipfaguang.ExportJson";
// Listed in the order of the tiers, which the numbers in the names don't follow: index 0 is tier
// 1, and payEvent counts on that.
constexpr std::array<std::string_view, 5> tierImageNames{"Image_14", "Image_9", "Image_14_0",
                                                         "Image_14_0_1_2", "Image_14_0_1"};
/// The height of the first-recharge gift's block at the top of the list.
constexpr float giftBlockHeight = 360;
constexpr Point arrowBob{0, 5};

// Relies on the five tiers having consecutive values in PayIndex.
bool isDiamondTier(int payIndex) {
    return payIndex >= toInt(PayIndex::DiamondTier1) && payIndex <= toInt(PayIndex::DiamondTier5);
}

} // namespace

RechargeLayer::RechargeLayer() {
    ArmatureCache::instance().addFile("vipfaguang0.png", "vipfaguang0.plist", glowFile);
    Event::add(this, &RechargeLayer::checkPaySuccess, Event::paySecess);
    Event::add(this, &RechargeLayer::quickPay, Event::quickPaySuccess);
    Event::add(this, &RechargeLayer::refreshPrivillegeBtn, Event::refreshPrivillege);
}

RechargeLayer::~RechargeLayer() {
    ArmatureCache::instance().removeFile(glowFile);
    Event::remove(this);
}

void RechargeLayer::initPopup(std::string_view layoutFile) {
    const TopBarFit fit = fitBelowTopBar(layoutFile);
    setScaleFactor(fit.scaleFactor);
    PopupBaseLayer::initPopup(layoutFile);
    lowerBy(*getContainer(), fit.drop);
    auto& layout = *getLayout();
    vipButton = wireButton(layout, "vipBtn", [this] { viewPrivilegeBtnEvent(); });
    transferPanels = {layout.find("transfer_panel"), layout.find("transferPanel")};
    for (ui::Widget* panel : transferPanels)
        panel->setTouchEnabled(false);
    transferScroll = layout.find<ui::ScrollView>("transferScrollLayer");
    transferScroll->setTouchEnabled(true);
    transferScroll->setBounceEnabled(true);
    // The layout may lack this scroll view, and the pointer is then null.
    vipScroll = layout.tryFind<ui::ScrollView>("vipScrollLayer");
    layout.setTextOf("coinNum", UserData::getInstance()->getCoin());
    // Read before the first refreshVipProLabel, which is given this same x on each call, so that
    // repeated refreshes start from the layout's own place.
    moreLabelX = layout.find("transferMoreLabel")->getPosition().x;

    refreshVipProcess(layout);
    refreshVipProLabel(layout, moreLabelX);
    refreshDiamond();
    initPayItem();
    initPayDes();
    if (UserData::getInstance()->getFirstChargeFinish())
        removeFirstGift();
    else
        initFirstGift();
    bob(*layout.find("upBtn"), arrowBob);
    bob(*layout.find("downBtn"), -arrowBob);
    refreshPrivillegeBtn();
    analytics::event("125", "主动充值用户");
}

void RechargeLayer::initPayItem() {
    auto& layout = *getLayout();
    for (int tag = 0; tag < tiers; ++tag) {
        auto* image = layout.find(tierImageNames[tag]);
        image->setTag(tag);
        image->setTouchEnabled(true);
        image->onClick([this, tag] { payEvent(tag); });
        tierImages[tag] = image;
    }
}

// Records are numbered from 1, unlike the images' tags, which start at 0. A tier without a record
// keeps the texts of the layout.
void RechargeLayer::initPayDes() {
    auto& layout = *getLayout();
    for (int tier = 1; tier <= tiers; ++tier) {
        const auto* record = AndroidChargeConfig::getByTag(tier);
        if (!record)
            continue;
        layout.setTextOf(Lang::format("price%d", tier), Lang::format("%d.00元", record->price));
        // The figure includes the present: 60 diamonds with 6 more show as "66钻石", and the line
        // below names the 6. A tier without a present gets the newcomer's wording instead.
        layout.setTextOf(Lang::format("diamond%d", tier),
                         Lang::format("%d钻石", record->diamond + record->presentDiamond));
        layout.setTextOf(Lang::format("presentDiamond%d", tier),
                         record->presentDiamond < 1 ? std::string("新手体验价")
                                                    : Lang::format("已送%d钻石", record->presentDiamond));
    }
}

void RechargeLayer::payEvent(int tag) {
    playSound("BUTTON");
    // Tag 0 buys the purchase with index 1.
    buy(*this, PayIndex{tag + 1});
}

// The tier is tested first, so an event for other goods never reaches claimPurchase.
void RechargeLayer::checkPaySuccess(int payIndex) {
    // Only the tier that this popup asked for is credited here, and only once.
    if (isDiamondTier(payIndex) && IosAndroid::toIns()->claimPurchase(*this))
        payChargeItem(payIndex);
}

void RechargeLayer::payChargeItem(int payIndex) {
    auto& profile = *UserData::getInstance();
    // Undoes the 1 that payEvent added, as the profile's pay items count from 0.
    const PayItem tier = profile.getPayItem(payIndex - 1);
    // Only the bought diamonds count towards VIP, not the present: 60 with 6 more raise the
    // experience by 60, while the reward shows 66.
    profile.setCurVipExp(profile.getCurVipExp() + tier.diamond);
    showPaidGoods(*this,
                  RewardNode::create({{ItemId::Diamond, tier.diamond + tier.presentDiamond}}, false, true));
    refreshDiamond();
    refreshVipProcess(*getLayout());
    refreshVipProLabel(*getLayout(), moreLabelX);
    // "Achieve" records that the gift is earned; "Finish" is the flag that makes initPopup drop
    // the gift's block. The buttons are refreshed only while the block may still be there.
    profile.setFirstChargeAchieve(true);
    if (!profile.getFirstChargeFinish())
        refreshBtnStatus();
    analytics::event("104", Lang::format("商店充值钻石%d元", tier.price));
    refreshPrivillegeBtn();
}

void RechargeLayer::viewPrivilegeBtnEvent() {
    openPopup<VipPrivilegeLayer>(*this, noTag, "vip.json");
}

void RechargeLayer::chargeEvent() {
    buy(*this, PayIndex::QuickRecharge);
}

// Handles the quick recharge that chargeEvent starts; the balance shown is read anew from the
// profile.
void RechargeLayer::quickPay() {
    if (!UserData::getInstance()->getFirstChargeFinish())
        refreshBtnStatus();
    refreshDiamond();
    reportQuickRecharge();
    analytics::event("125", "首充带来付费用户");
}

void RechargeLayer::refreshDiamond() {
    auto& layout = *getLayout();
    const auto& profile = *UserData::getInstance();
    layout.setTextOf("diamondNum", profile.getDiamond());
    layout.setTextOf("vipLevel", profile.getVipLevel());
}

void RechargeLayer::initFirstGift() {
    auto& layout = *getLayout();
    initFirstGiftBlock(
        layout, [this] { getFirstChargeGiftEvent(); }, [this] { chargeEvent(); });
    claimGiftButton = layout.find<ui::Button>("reciveBtn");
    chargeButton = layout.find<ui::Button>("transferReceiveBtn");
}

void RechargeLayer::refreshBtnStatus() {
    refreshFirstGiftButtons(*getLayout());
}

void RechargeLayer::getFirstChargeGiftEvent() {
    // If the claim fails, the block stays, and the player can try again.
    if (claimFirstGift(*getLayout(), *this))
        removeFirstGift();
}

void RechargeLayer::removeFirstGift() {
    // A second call finds no package and returns here, before the list is shortened twice.
    auto* package = transferScroll->tryFind("package");
    if (!package)
        return;
    package->removeFromParent();
    // Closes the gap that the block leaves: a list 1200 high becomes 840.
    transferScroll->setInnerHeight(transferScroll->getInnerHeight() - giftBlockHeight);
    // The block's buttons go with it, so the pointers to them are cleared.
    claimGiftButton = nullptr;
    chargeButton = nullptr;
}

void RechargeLayer::refreshPrivillegeBtn() {
    auto& profile = *UserData::getInstance();
    // The number of VIP packages is brought up to date before the point is shown or hidden by it.
    profile.refreshVipNum();
    getLayout()->setVisibleOf("vipPoint", profile.getVipPackageNum() > 0);
}

} // namespace tilewander

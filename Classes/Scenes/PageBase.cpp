/*
 * Gives a full-screen page its shared reactions to events, from its construction until its
 * destruction. Announcements become banners that wait above the top edge in bannerQueue_; a timer
 * sends the front one down and back, and its last action removes it and lets the next one go. A
 * refresh of the piece bar may open the popup for a newly unlocked pet. A payment arrives as an
 * index and leaves as the success event that the interested popup listens for.
 */
#include "Scenes/PageBase.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/IosAndroid.h"
#include "Core/PiecesModel.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/Popup/GetNewPetLayer.h"
#include "Widgets/Layering.h"
#include "Widgets/RewardNode.h"
#include "config/PetConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace tilewander {
namespace {

/// A banner's middle is this far above the top edge when parked, and as far below it when shown.
constexpr float bannerOffset = 31;
// Kept free on both sides of a banner.
constexpr float bannerMargin = 8;

// Depth is in design units and grows downwards: 31 at a design scale of 2 is 62 below the edge,
// and a negative depth lies above it.
Point belowTopEdge(float depth) {
    const Rect visible = Director::instance().getVisibleRect();
    return {visible.centre().x, visible.top() - depth * Global::toIns()->getDesignScale()};
}

void creditQuickRecharge() {
    auto& profile = *UserData::getInstance();
    const PayItem tier = profile.getPayItem(0);
    showRewardOnScene(RewardNode::create({{ItemId::Diamond, tier.diamond + tier.presentDiamond}}, true, true),
                      aboveDialog);
    Event::post(Event::refreshDiamondInTipLayer);
    // Set before quickPaySuccess goes out, because FirstGiftLayer redraws its gift as soon as it
    // hears that event.
    profile.setFirstChargeAchieve(true);
    Event::post(Event::quickPaySuccess, 1);
}

} // namespace

PageBase::PageBase(PageTag pageTag) : m_pageTag(pageTag) {
    setTouchPriority(touchPriority::page);
    setBackKeyEnabled(true);
    UserData::getInstance()->setPageTag(pageTag);

    using enum TopTipNode::Kind;
    Event::add(
        this, [this](int action) { acceptAction_ = AcceptAction{action}; }, Event::changeAcceptAction);
    Event::add(
        this, [this](int id) { showTopTipNode(PetPieces, id); }, Event::showCollectPiecePro);
    Event::add(
        this, [this](int id) { showTopTipNode(MainTask, id); }, Event::showMainTaskFinishPro);
    Event::add(
        this, [this](int id) { showTopTipNode(SideTask, id); }, Event::showTaskFinishPro);
    Event::add(
        this, [this](int id) { showTopTipNode(Honor, id); }, Event::showHonorFinishPro);
    Event::add(this, &PageBase::checkPaySuccess, Event::paySecess);
    Event::add(this, &PageBase::checkGetNewPetAni, Event::refreshPieceProBar);
}

PageBase::~PageBase() {
    log::info("[PageBase::~PageBase] {}", toInt(m_pageTag));
    // The handlers hold this page's pointer, so they must go before the page does.
    Event::remove(this);
}

void PageBase::keyBackClicked() {
    log::info("m_pageTag === {}", toInt(m_pageTag));
    Global::ExitGame();
}

void PageBase::showTopTipNode(TopTipNode::Kind kind, int tag) {
    auto* banner = TopTipNode::create(kind);
    banner->setTag(tag);
    banner->initData();
    const float scaleThatFits =
        (Global::designVisibleSize().width - 2 * bannerMargin) / banner->getFrameWidth();
    // A wide banner shrinks to fit between the margins. In a view 640 wide, 624 is left, so a
    // frame of 780 gets at most 0.8.
    banner->setScale(std::min(Global::toIns()->getDesignScale(), scaleThatFits));
    banner->setPosition(belowTopEdge(-bannerOffset));
    addChild(banner, zOrder::overlay);

    bannerQueue_.emplace_back(banner);
    schedule(&PageBase::upTipNode, 0.2f);
}

void PageBase::upTipNode() {
    // Polled by the timer. A front banner that is still moving or waiting holds back the others;
    // one turn takes 0.3 + 2 + 0.3 seconds.
    if (bannerQueue_.empty() || bannerQueue_.front()->numberOfRunningActions() > 0)
        return;
    bannerQueue_.front()->runAction(sequence(moveTo(0.3f, belowTopEdge(bannerOffset)), delay(2),
                                             moveTo(0.3f, belowTopEdge(-bannerOffset)),
                                             call([this] { removeItem(); })));
}

void PageBase::removeItem() {
    // The queue's reference keeps the banner alive while it leaves its parent, so the pop comes
    // second.
    bannerQueue_.front()->removeFromParent();
    bannerQueue_.pop_front();
}

void PageBase::checkGetNewPetAni() {
    // The first pet is skipped and is not announced here. At most one popup opens per event;
    // further unlocked pets wait for the next refreshPieceProBar.
    for (int petId = firstPetId + 1; petId <= lastPetId; ++petId) {
        const auto* pet = PetConfig::getByTag(petId);
        if (!pet || !pet->getPetLockStatus() || !PiecesModel::getInstance()->checkPetUnLockAni(petId))
            continue;
        auto* popup = GetNewPetLayer::create();
        popup->initPopup("getNewPet.json", petId);
        addChild(popup, zOrder::newPet, PopupTag::newPet);
        GuidanceHelper::sharedGuidanceHelper()->checkNewPetGuidancePoint(petId, this);
        return;
    }
}

void PageBase::checkPaySuccess(int payIndex) {
    switch (PayIndex{payIndex}) {
    case PayIndex::PropPack: Event::post(Event::propPaySuccess); break;
    case PayIndex::LimitedPackage: Event::post(Event::packagePaySuccess); break;
    case PayIndex::Revive: Event::post(Event::relivePaySuccess); break;
    case PayIndex::SkipLevel: Event::post(Event::skipCustomPaySuccess); break;
    case PayIndex::SweepTickets:
        // Tickets are announced under two events; GameResultLayer, for one, listens to the first.
        Event::post(Event::wipeTicketPaySuccess);
        Event::post(Event::wipeTicketInwipeLayerPaySuccess);
        break;
    case PayIndex::SuperPotion: Event::post(Event::superPotionPaySuccess); break;
    case PayIndex::UnlockPetStage1:
    case PayIndex::UnlockPetStage2:
    case PayIndex::UnlockPetStage3:
    case PayIndex::UnlockPetStage4:
        // Exactly one of the two events goes out, chosen by whether the upgrade layer is on.
        Event::post(UserData::getInstance()->getUpStageLayerOn() ? Event::unlockPetInUpStageLayerPaySuccess
                                                                 : Event::unlockPetPaySuccess);
        break;
    case PayIndex::QuickRecharge:
        // Nothing is credited or announced unless a purchase could be claimed.
        if (IosAndroid::toIns()->claimAnyPurchase())
            creditQuickRecharge();
        break;
    default: break; // The recharge popup credits the diamond tiers itself.
    }
}

} // namespace tilewander

/*
 * Runs the sweeps of one level and shows what they bring. initWipeData stores the level and takes
 * stamina, and must come before initPopup, which reads the stored count and starts refreshItem
 * after a short delay. That gathers the rewards in rewards_, credits them while it fills the
 * panels, slides the panels in and empties the list. The buttons stay off until the coin panel has
 * landed; a press may then run sweep, which pays tickets and stamina and goes through refreshItem
 * again, or open an offer of stamina or tickets.
 */
#include "Scenes/Popup/WipeDataLayer.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Rules/Prices.h"
#include "Rules/Sweep.h"
#include "Scenes/Popup/TopBarFit.h"
#include "Widgets/Displays.h"
#include "Widgets/Offers.h"
#include "Widgets/Purchases.h"
#include "Widgets/SysTipLayer.h"
#include "Widgets/UIButtonHelper.h"
#include "analytics/Analytics.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Chance.h"

namespace tilewander {
namespace {

constexpr int rewardPanels = 5; ///< The coins, then four rewards.
constexpr float firstDisplayDelay = 0.5f;
constexpr float panelDelay = 0.05f;
constexpr float panelInterval = 0.2f;
constexpr float slideTime = 0.5f;
constexpr float slideElasticPeriod = 1;
constexpr float rewardPictureScale = 0.6f;
constexpr std::string_view tenSweepsNeedVip = "亲，扫荡10次是VIP3贵宾专享特权哦";

std::vector<rules::LootChance> lootOf(const PveConfig& level) {
    std::vector<rules::LootChance> loot;
    for (std::size_t entry = 0; entry < level.loots.size(); ++entry) {
        // A drop without a probability gets rate 0: with three drops and two probabilities, the
        // third is still listed, but at 0.
        const int rate = entry < level.lootProbabilities.size() ? level.lootProbabilities[entry] : 0;
        loot.push_back({level.loots[entry], rate});
    }
    return loot;
}

std::vector<ObjectItem> potionsOf(const PveConfig& level) {
    return {{ItemId::SmallPotion, level.item3001num},
            {ItemId::MediumPotion, level.item3002num},
            {ItemId::LargePotion, level.item3003num}};
}

int tickets() {
    return PropConfig::countOf(ItemId::SweepTicket);
}

// Nothing here checks the count, so the tickets must be known to be there before a negative
// change.
void addTickets(int change) {
    if (auto* ticket = PropConfig::getByTag(ItemId::SweepTicket))
        ticket->setItemNum(ticket->getItemNum() + change);
}

} // namespace

WipeDataLayer* openSweep(Node& opener, int levelId, bool fromResult) {
    auto* popup = WipeDataLayer::create();
    popup->initWipeData(levelId, 1);
    // The ticket goes first, so that the popup and its opener count what is left.
    addTickets(-1);
    Event::post(Event::refreshWipeNum);
    popup->initPopup("cleanReward.json", fromResult);
    opener.addChild(popup, zOrder::popup);
    return popup;
}

WipeDataLayer::WipeDataLayer() {
    // Off until the first coin panel lands, so that a touch beside the popup cannot close it
    // before the rewards are credited.
    setCloseOnCoverTouch(false);
    Event::add(
        this, [this] { closePopup(); }, Event::closeWipeDataLayer);
    Event::add(
        this, [this] { setButtonsEnabled(true); }, Event::resetPetDeltaLevel);
    Event::add(this, &WipeDataLayer::refreshPieceBar, Event::closePetUpgrade);
    Event::add(
        this, [] { Event::post(Event::showFirstChargePackagePoint); }, Event::quickPaySuccess);
    // The page announces a paid pack to every screen that sells tickets; only the one that asked credits it.
    whenPaid(*this, Event::wipeTicketInwipeLayerPaySuccess, [this] { payWipeTicketSuccess(); });
    UserData::getInstance()->setWipeDataLayerOn(true);
}

WipeDataLayer::~WipeDataLayer() {
    // The handlers hold `this`, so they must be gone before the popup is.
    Event::remove(this);
    UserData::getInstance()->setWipeDataLayerOn(false);
}

void WipeDataLayer::initWipeData(int levelId, int count) {
    levelId_ = levelId;
    sweepCount_ = count;
    auto& profile = *UserData::getInstance();
    profile.setPower(profile.getPower() - rules::staminaCost(levelId));
}

void WipeDataLayer::initPopup(std::string_view layoutFile, bool fromResult) {
    // Lowered under the top bar, its ribbon also keeps clear of the banner of a collected piece.
    const TopBarFit fit = fitBelowTopBar(layoutFile);
    // The scale must be set before the base builds the popup, while the drop can be applied only
    // once its container exists.
    setScaleFactor(fit.scaleFactor);
    PopupBaseLayer::initPopup(layoutFile);
    lowerBy(*getContainer(), fit.drop);
    fromResult_ = fromResult;
    auto& layout = *getLayout();
    titleLabel_ = layout.find<ui::Label>("BitmapLabel_4");
    ticketLabel_ = layout.find<ui::Label>("ticketNumLabel");
    refreshTitle(sweepCount_);
    refreshTicketLabel();
    oneButton_ = wireButton(layout, "clean1Btn", [this] { touchWipeOneBtnEvent(); });
    tenButton_ = wireButton(layout, "clean10Btn", [this] { touchWipeTenBtnEvent(); });
    setButtonsEnabled(false);
    for (int slot = 0; slot < std::ssize(panelHomeX_); ++slot) {
        auto& panel = rewardPanel(slot);
        panel.setTag(slot);
        panel.setVisible(false);
        // Read before a slide moves the panel: slideIn starts from this resting place, not from
        // where the panel happens to be.
        panelHomeX_[static_cast<std::size_t>(slot)] = panel.getPosition().x;
    }
    runAction(sequence(delay(firstDisplayDelay), call([this] { refreshItem(sweepCount_); })));
}

ui::Widget& WipeDataLayer::rewardPanel(int slot) const {
    return *getLayout()->find(Lang::format("item%d_panel", slot + 1));
}

// Only the first four rewards have a panel, and only those are credited.
void WipeDataLayer::refreshItem(int sweeps) {
    // Both calls add to rewards_, which is empty here because the last refreshItem cleared it.
    randomItem(sweeps);
    addExtraReward(sweeps);
    piecesGained_ = false;
    showCoins(sweeps);
    slideIn(rewardPanel(0), 0);
    for (int slot = 1; slot < std::ssize(panelHomeX_); ++slot) {
        auto& panel = rewardPanel(slot);
        // Slot 0 is the coins, so slot n shows rewards_[n - 1]: with two rewards, slots 1 and 2
        // are filled and slots 3 and 4 are hidden.
        if (std::cmp_greater_equal(rewards_.size(), slot)) {
            showReward(slot);
            slideIn(panel, slot);
        } else {
            panel.stopAllActions();
            panel.setVisible(false);
        }
    }
    // Besides keeping these rewards out of the next sweep, this lets refreshBtnStatus work: it
    // compares a panel's tag with the list's size, and the coin panel's tag is 0.
    rewards_.clear();
}

void WipeDataLayer::randomItem(int sweeps) {
    const auto* level = PveConfig::getByTag(levelId_);
    if (!level)
        return;
    constexpr long rollRange = 100;
    // The roll passed in gives a whole number from 0 to 99.
    rules::addSweepLoot(rewards_, lootOf(*level), sweeps, UserData::getInstance()->getVipLevel(),
                        [] { return static_cast<int>(engine::chance::lrand48() % rollRange); });
}

void WipeDataLayer::addExtraReward(int sweeps) {
    if (const auto* level = PveConfig::getByTag(levelId_))
        rules::addSweepPotions(rewards_, potionsOf(*level), sweeps);
}

void WipeDataLayer::showCoins(int sweeps) {
    const auto* level = PveConfig::getByTag(levelId_);
    // A level without a record brings no coins, and the label then reads +0.
    const int coins = sweeps * (level ? level->moneyReward : 0);
    getLayout()->setTextOf("itemLabel_1", Lang::format("金 币:+%d", coins));
    auto& profile = *UserData::getInstance();
    profile.setCoin(profile.getCoin() + coins);
}

void WipeDataLayer::showReward(int slot) {
    // The layout's names count from 1 with the coins first, so slot 1 reads rewards_[0] but fills
    // itemLabel_2 and item2.
    const WipeItem reward = rewards_[static_cast<std::size_t>(slot - 1)];
    auto* record = PropConfig::getByTag(reward.id);
    if (record)
        record->setItemNum(record->getItemNum() + reward.count);
    piecesGained_ = piecesGained_ || PropConfig::isPiece(reward.id);
    auto& layout = *getLayout();
    layout.setTextOf(Lang::format("itemLabel_%d", slot + 1),
                     Lang::format("%s:×%d", record ? record->name : std::string{}, reward.count));
    showItem(*layout.find(Lang::format("item%d", slot + 1)), reward.id, rewardPictureScale);
}

void WipeDataLayer::slideIn(ui::Widget& panel, int slot) {
    const float width = panel.getContentSize().width;
    // A new sweep can begin while reward panels still slide, since the buttons return with the
    // coin panel. The old move must stop, or its relative step would go on shifting the panel.
    panel.stopAllActions();
    panel.setVisible(true);
    panel.setPositionX(panelHomeX_[static_cast<std::size_t>(slot)] + width);
    auto sound = call([slot] {
        if (slot == 0)
            playSound("RAIDS");
    });
    // Slot 0 starts after 0.05 s and lands at 0.55 s; slot 4 starts after 0.85 s and lands at 1.35
    // s. The move of -width undoes the shift above, so the panel ends at its resting place.
    panel.runAction(sequence(delay(panelDelay + panelInterval * static_cast<float>(slot)), std::move(sound),
                             elasticOut(moveBy(slideTime, {-width, 0}), slideElasticPeriod),
                             call([this, &panel] { refreshBtnStatus(panel); })));
}

// Once the rewards are credited the list is empty, so it is the coin panel that gives the buttons back.
void WipeDataLayer::refreshBtnStatus(const Node& panel) {
    if (std::cmp_equal(panel.getTag(), rewards_.size())) {
        setButtonsEnabled(true);
        setCloseOnCoverTouch(true);
    }
}

void WipeDataLayer::refreshTitle(int sweeps) {
    titleLabel_->setText(Lang::format("扫荡%d次获得奖励", sweeps));
}

void WipeDataLayer::refreshTicketLabel() {
    ticketLabel_->setText(Lang::format(":%d", tickets()));
}

void WipeDataLayer::setButtonsEnabled(bool enabled) {
    oneButton_->setTouchEnabled(enabled);
    tenButton_->setTouchEnabled(enabled);
}

void WipeDataLayer::touchWipeOneBtnEvent() {
    // Off before anything is decided. A sweep gives the buttons back when its coin panel lands;
    // after an offer they wait for Event::resetPetDeltaLevel.
    setButtonsEnabled(false);
    // Stamina is checked before tickets, so a player short of both is offered stamina.
    if (UserData::getInstance()->getPower() < rules::staminaCost(levelId_))
        addPowerSelector();
    else if (tickets() > 0)
        sweep(1);
    else
        addTicketSelector();
}

void WipeDataLayer::touchWipeTenBtnEvent() {
    setButtonsEnabled(false);
    const auto& profile = *UserData::getInstance();
    if (profile.getVipLevel() < rules::vipForTenSweeps) {
        showToast(*this, tenSweepsNeedVip, zOrder::overlay);
        // The toast branch starts no sweep that would give the buttons back, so it does so itself.
        setButtonsEnabled(true);
    } else if (profile.getPower() < rules::staminaCost(levelId_) * rules::tenSweeps) {
        addPowerSelector();
    } else if (tickets() >= rules::tenSweeps) {
        sweep(rules::tenSweeps);
    } else {
        addTicketSelector();
    }
}

void WipeDataLayer::sweep(int sweeps) {
    // Neither tickets nor stamina are checked here; both button handlers do that for the full
    // number of sweeps.
    addTickets(-sweeps);
    refreshTitle(sweeps);
    refreshTicketLabel();
    auto& profile = *UserData::getInstance();
    profile.setPower(profile.getPower() - rules::staminaCost(levelId_) * sweeps);
    refreshItem(sweeps);
    Event::post(Event::refreshWipeNum);
    const bool once = sweeps == 1;
    const std::string_view label = fromResult_ ? (once ? "胜利单次扫荡副本第%d关" : "胜利十次扫荡副本第%d关")
                                               : (once ? "地图单次扫荡副本第%d关" : "地图十次扫荡副本第%d关");
    analytics::event("122", Lang::format(label, levelId_));
}

void WipeDataLayer::addPowerSelector() {
    offerStamina(*this);
}

void WipeDataLayer::addTicketSelector() {
    offerTickets(*this);
}

void WipeDataLayer::payWipeTicketSuccess() {
    creditTickets(*this);
    refreshTicketLabel();
    Event::post(Event::refreshWipeNum);
}

void WipeDataLayer::refreshPieceBar() {
    // The flag tells of the latest sweep only, since refreshItem resets it each time.
    if (piecesGained_)
        Event::post(Event::refreshPieceProBar);
}

} // namespace tilewander

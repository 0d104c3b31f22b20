/*
 * Closes a fight with a win, a tutorial point or an offer to revive, and rebuilds the board after
 * a paid revive. payReliveSuccess leads to reliveHero and restoreMap, then by timed steps to
 * restoreMapCallback and startGame. reliveHeroCallback1 puts a fallen hero back in place, and
 * reliveHeroCallback2 hands the board back to the player. reviving_ is set before the rebuild and
 * cleared in that last step, because bookAward relies on it while pieces are made.
 */
#include "Scenes/GameScene/GameScene.h"

#include "Core/Event.h"
#include "Core/IosAndroid.h"
#include "Core/Lang.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/HeadIcon.h"
#include "Objects/Pet.h"
#include "Rules/Prices.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Widgets/Purchases.h"
#include "Widgets/RewardNode.h"
#include "Widgets/TipLayer.h"
#include "analytics/Analytics.h"
#include "config/PveConfig.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"

#include <array>

namespace tilewander {
namespace {

constexpr std::string_view resultLayout = "victorylose.json";
constexpr std::string_view reviveLayout = "tipLayer2.json";
constexpr int entranceStyles = 6;
constexpr float rebuildPause = 0.5f;

/// The tutorial's guideline that a win opens while the newest level is this one; 0 for none.
int guidelineAfterWin(int newestLevel) {
    // Only these exact levels open a guideline; 22, for example, gives 0.
    switch (newestLevel) {
    case 21: return 12;
    case 31: return 16;
    case 41: return 18;
    case 51: return 21;
    default: return 0;
    }
}

// `stars` has to be 1 to 3, since it picks the label at stars - 1 without a check.
void reportFirstWin(int levelId, int stars) {
    constexpr std::array labels{"副本第%d关1星", "副本第%d关2星", "副本第%d关3星"};
    analytics::event("121", Lang::format(labels[static_cast<std::size_t>(stars - 1)], levelId));
}

/// The revive gives a pack of coins to a player who has won nothing yet in this battle.
bool nothingWonYet() {
    // This is the list as initDrop leaves it: a single coin entry with a count of zero.
    const auto loot = UserData::getInstance()->getRewardItem();
    return loot.size() == 1 && loot.front().count == 0;
}

} // namespace

void GameScene::endFight(bool won) {
    Pet& fallen = fighter(won ? Side::Monster : Side::Hero);
    if (!(won && guidedFight_))
        fallen.standby();
    if (won) {
        win();
    } else if (guidedFight_) {
        GuidanceHelper::sharedGuidanceHelper()->checkGuidancePoint(0, this);
    } else {
        // Confirming here posts an event, while the dialog of openReliveLayer calls reliveEvent
        // directly.
        offerRevive([] { Event::post(Event::relive); });
        if (fallen.isPoisoned())
            fallen.curePoison();
    }
    removeAllMask();
}

void GameScene::win() {
    auto& guidance = *GuidanceHelper::sharedGuidanceHelper();
    if (guidedFight_) {
        guidance.checkGuidancePoint(0, this);
        return;
    }
    // Read before the stars are stored, so the guideline goes by the newest level as it stood when
    // the win came.
    const int guideline = guidelineAfterWin(UserData::getInstance()->getCustomTag());

    int lifeLeft = 0;
    int totalLife = 0;
    // Fallen heroes still add their full life to the total, so losing one lowers the share that
    // the stars are worked out from.
    for (const Ref<Pet>& hero : heroes_.pets) {
        lifeLeft += hero->getCurrentBloodNum();
        totalLife += hero->getTotalBloodNum();
    }
    const int stars = rules::starsFor(lifeLeft, totalLife);
    if (PveConfig* level = PveConfig::getByTag(levelId_)) {
        if (!level->getFirstWin())
            reportFirstWin(levelId_, stars);
        level->setStar(stars);
    } else {
        log::fault("level {} is not in the level table; its stars are not kept", levelId_);
    }
    openResult(true);
    if (currentMonster_->isPoisoned())
        currentMonster_->curePoison();
    // The guideline's layer lies over the result, which stays for when it is done.
    if (guideline != 0)
        guidance.checkGuidancePoint(guideline, this);
}

void GameScene::openFailLayer() {
    openResult(false);
}

void GameScene::openResult(bool won) {
    // The tag lets one result stand at a time; a later call, even with the other outcome, changes
    // nothing.
    if (getChildByTag(PopupTag::battleResult))
        return;
    auto* result = GameResultLayer::create();
    result->initData(won, levelId_);
    result->initPopup(resultLayout, guidedFight_);
    addChild(result, zOrder::popup, PopupTag::battleResult);
}

void GameScene::openReliveLayer() {
    offerRevive([this] { reliveEvent(); });
}

// While a revive dialog is open, a further request is dropped together with its `confirm`.
void GameScene::offerRevive(std::function<void()> confirm) {
    if (getChildByTag(BattleNodeTag::reviveDialog))
        return;
    auto* dialog = TipLayer::create();
    dialog->initPopup(reviveLayout);
    dialog->setSelector([confirm = std::move(confirm)](Node*) { confirm(); });
    dialog->setBuyTip(TipMode::Revive, "", true);
    addChild(dialog, zOrder::tip, BattleNodeTag::reviveDialog);
}

void GameScene::reliveEvent() {
    buy(*this, PayIndex::Revive);
}

void GameScene::payReliveSuccess() {
    // The claim comes first: if it is refused, the dialog stays open and the board is left as it
    // is.
    if (!IosAndroid::toIns()->claimPurchase(*this))
        return;
    if (auto* dialog = getChildByTag<TipLayer>(BattleNodeTag::reviveDialog))
        dialog->closePopup();
    reliveHero();
    analytics::event("123", "原地复活5元");
}

void GameScene::reliveHero() {
    reviving_ = true;
    // Award numbering has to start again before the map is rebuilt, so that each gift meets its
    // own entry in giftTaken_.
    giftIndex_ = 0;
    restoreMap(levelId_);
    // A revive after a stuck board finds the hero alive, and then the index stays where it is.
    if (currentHero_->isDead())
        --heroes_.index;
    currentHero_->setLastDebuffType(SkillId::None);
    if (nothingWonYet()) {
        const int coins = rules::coinPackSize(UserData::getInstance()->getPetsMaxLevel());
        showReward(*this, RewardNode::create({{ItemId::Coin, coins}}, false, false));
    }
}

void GameScene::restoreMap(int levelId) {
    enterStyle_ = chance::roll(entranceStyles) + 1;
    // Updates stay off through the timed rebuild, until reliveHeroCallback2 schedules them again.
    unscheduleUpdate();
    loadBoard(levelId);
    scheduleOnce(&GameScene::restoreMapCallback, rebuildPause);
}

void GameScene::loadBoard(int mapId) {
    ReadCandyMap map;
    map.readMap(mapId);
    if (map.isEmpty())
        log::fault("the map of level {} could not be read again; the board is built from the one in hand",
                   mapId);
    else
        mapData_ = std::move(map);
    tearDownBoard();
    // showCombo makes a new label in boardLayer_ only while this is null.
    comboLabel_ = nullptr;
}

void GameScene::restoreMapCallback() {
    initCandy();
    scheduleOnce(&GameScene::startGame, rebuildPause);
}

// A living hero needs no entrance and goes straight to the second step.
void GameScene::reliveHeroCallback1() {
    Pet& hero = *currentHero_;
    if (!hero.isDead()) {
        reliveHeroCallback2();
        return;
    }
    hero.setPosition(hero.getFightPos());
    hero.getArmature()->setVisible(true);
    petAppear();
    heroes_.heads[static_cast<std::size_t>(heroes_.index)]->clearDeath();
}

void GameScene::reliveHeroCallback2() {
    reviving_ = false;
    Pet& hero = *currentHero_;
    hero.passive_attack(SkillId::FuSheng);
    currentBloodInFuSheng(Side::Hero, -hero.getTotalBloodNum());

    // Still set after a stuck board, because candyRefresh gave up before scheduling
    // setbRefreshFalse; left so, noteCandy would not reshuffle again.
    reshuffling_ = false;
    handBackBoard();
    scheduleUpdate();
    // The round that the defeat ended is over; the next move starts a new one.
    roundRunning_ = false;
    closeRound();
    comboPower_ = 0;
    comboCount_ = 0;
    removeAllMask();
}

} // namespace tilewander

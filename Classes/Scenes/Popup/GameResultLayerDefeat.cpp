/*
 * Runs the defeat side of the battle result popup and the handlers behind its buttons. playDefeat
 * parks the tip card off screen and starts a mushroom animation whose frame events schedule the
 * card, and the end of the card's slide brings in the buttons. getTipType picks one piece of
 * advice from the current pet, the team and the shop; setFailTip shows it and openTip acts on it.
 * These steps share lockedPetId_, boughtPetId_ and upSkillIndex_, so the method that finds a pet
 * or skill slot has to run before the one that reads it. A pet unlocked from here joins the battle
 * team at once and changes the advice that follows.
 */
#include "Scenes/Popup/GameResultLayer.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/StatisticalModel.h"
#include "Core/UserData.h"
#include "Rules/PetGrowth.h"
#include "Rules/Prices.h"
#include "Rules/Victory.h"
#include "Scenes/LevelStart.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/Popup/PetLevelUpLayer.h"
#include "Scenes/Popup/PetSkillUpLayer.h"
#include "Scenes/Popup/PetStageUpLayer.h"
#include "Scenes/Popup/ShopLayer.h"
#include "Scenes/Popup/UnlockPetLayer.h"
#include "Scenes/Popup/WipeDataLayer.h"
#include "Widgets/Offers.h"
#include "Widgets/Pictures.h"
#include "Widgets/Purchases.h"
#include "Widgets/SysTipLayer.h"
#include "analytics/Analytics.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "config/ShopConfig.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

using Tip = GameResultLayer::Tip;

constexpr std::string_view mushroomFile = "shibaimogu.ExportJson";
constexpr int tipIcons = 8;
constexpr int mushroomZ = 10;
/// The frames of the mushroom's fall and of its sulking, which plays on for as long as the popup is up.
constexpr int fallFrame = 120;
constexpr int sulkFrame = 190;
// In seconds, counted from the mushroom's frame event "1" and not from the opening of the popup.
constexpr float tipDelay = 1.2f;
/// Without a tip card the buttons move up into its place.
constexpr float noTipDrop = 80;
constexpr int lastTippedLevel = rules::maxPetLevel - 1;

constexpr std::array potionsBestFirst{ItemId::LargePotion, ItemId::MediumPotion, ItemId::SmallPotion};

// SuperPotion leaves the switch for the last return, so a value outside the enum would get that
// text too.
std::string tipText(Tip tip, bool petWasBought) {
    switch (tip) {
    case Tip::StageUp: return "呜呜~~您的宠物实力不够，咱们升阶后再来挑战吧!";
    case Tip::StrongerPet:
        return petWasBought ? "解锁并升级了新宠物之后，马上试试它的威力吧!"
                            : "哎呦喂~~您这只宠物不给力，换一只更强的再来吧!";
    case Tip::LevelUp: return "失败乃成功之母，咱们用经验药水升级后再来挑战!";
    case Tip::SkillUp: return "别灰心！升级技能可提升战斗力，咱们升级后再战!";
    case Tip::ShopPotions: return "您可以前往商店购买药水提升宠物等级，请升级后再来挑战试试!";
    case Tip::UnlockPet: return "解锁更高星级的宠物，培养并上阵，闯关一路势如破竹哦！";
    case Tip::SuperPotion: break;
    }
    return "亲！超级经验药水可提升当前宠物经验，快速升级最佳选择！";
}

// An id without a record gives an empty picture name.
std::string petIcon(int petId) {
    const PetConfig* pet = PetConfig::getByTag(petId);
    return pet ? Lang::format("pet_icon%d.png", pet->res) : std::string{};
}

// Offers already bought stay in the list, so a caller that counts what can still be bought has to
// check getHasBuy itself.
std::vector<const ShopConfig*> potionsOnSale() {
    std::vector<const ShopConfig*> potions;
    for (const int tag : UserData::getInstance()->getShopItem()) {
        const ShopConfig* offer = ShopConfig::getByTag(tag);
        if (offer && PropConfig::isExpPotion(offer->itemId))
            potions.push_back(offer);
    }
    return potions;
}

// A potion without a record counts as 0 and so adds nothing to a sum.
int potionExp(ItemId potion) {
    const PropConfig* record = PropConfig::getByTag(potion);
    return record ? record->effect : 0;
}

} // namespace

// Looked up again at each call and null when the current tag has no record, which the callers have
// to check.
PetConfig* GameResultLayer::currentPet() const {
    return PetConfig::getByTag(UserData::getInstance()->getCurPetTag());
}

void GameResultLayer::playDefeat(bool guidedFight) {
    playSound("GAME_LOST");
    // A guided fight does not count towards the honour for lost battles.
    if (!guidedFight)
        HonorModel::getInstance()->raise(HonorType::PveLoseCount);

    auto& layout = *getLayout();
    layout.find("nextBtn")->setTouchEnabled(false);
    layout.find("wipeBtn")->setTouchEnabled(false);
    layout.find("restartBtn")->setTouchEnabled(true);
    layout.find("upGradeSmallBtn")->setTouchEnabled(true);
    layout.find("passBtn")->setTouchEnabled(false);
    runAfter(0.5f, [this] { playFailArmature(); });

    auto& tip = *layout.find("tip_image");
    // The home position has to be read before the card is shifted one screen width to the right,
    // because FailTipAction slides it back to this point.
    tipHomePosition_ = tip.getPosition();
    tip.setVisible(false);
    tip.setPositionX(tipHomePosition_.x + Global::designVisibleSize().width);
    tip.addTouchEventListener([this](ui::Widget*, ui::TouchEvent type) { touchTipEvent(type); });

    // Without a current pet, or with one at the top level, no tip is set and the container is
    // shifted instead. FailTipAction keeps the card hidden in the same two cases.
    const PetConfig* pet = currentPet();
    if (pet && pet->getPetLevel() < rules::maxPetLevel)
        refreshTip();
    else
        getContainer()->setPositionY(getContainer()->getPosition().y - noTipDrop);
}

void GameResultLayer::playFailArmature() {
    auto& cache = ArmatureCache::instance();
    // Three texture sheets serve one armature file, so all of them are registered before the
    // armature is created.
    cache.addFile("sbyanwu.png", "sbyanwu.plist", mushroomFile);
    cache.addFile("shibaimogu0.png", "shibaimogu0.plist", mushroomFile);
    cache.addFile("yezi.png", "yezi.plist", mushroomFile);

    auto& stage = *getLayout()->find("clipPanel");
    const Size size = stage.getContentSize();
    auto* mushroom = Armature::create("shibaimogu");
    mushroom->setPosition({size.width * 0.5f, size.height * 2 / 3});
    stage.addChild(mushroom, mushroomZ);
    // Set before play, so that no frame event of the animation is missed: the card and the buttons
    // depend on event "1".
    mushroom->setFrameHandler(
        [this](Armature& self, const std::string& event) { failArmatureCallBack(self, event); });
    mushroom->play("sbmogu");
}

void GameResultLayer::failArmatureCallBack(Armature& mushroom, std::string_view event) {
    // Event "1" takes the animation out of its loop, since a pass that does not loop ends with the
    // Complete that standByCallBack waits for. The other events only play sounds.
    if (event == "1") {
        mushroom.gotoAndPlay(fallFrame);
        mushroom.setLooping(false);
        mushroom.setMovementHandler([this](Armature& self, MovementEvent movement, const std::string&) {
            standByCallBack(self, movement);
        });
        scheduleOnce(&GameResultLayer::FailTipAction, tipDelay);
    } else if (event == "2") {
        playSound("LOSE_PET");
    } else if (event == "3") {
        playSound("PET_FALL");
    } else if (event == "5") {
        playSound("PET_LAND");
    }
}

// Looping is off by now, so each pass ends with Complete and is sent back to the sulking frame.
// The handler stays set, which makes the sulking repeat.
void GameResultLayer::standByCallBack(Armature& mushroom, MovementEvent event) {
    if (event == MovementEvent::Complete)
        mushroom.gotoAndPlay(sulkFrame);
}

void GameResultLayer::FailTipAction() {
    const PetConfig* pet = currentPet();
    // A missing pet counts as top level, which leaves the card hidden and untouchable.
    const int level = pet ? pet->getPetLevel() : rules::maxPetLevel;
    auto& tip = *getLayout()->find("tip_image");
    tip.setTouchEnabled(level < rules::maxPetLevel);
    tip.setVisible(level <= lastTippedLevel);
    // The slide runs for a hidden card as well, because its last step is the call that shows the
    // buttons.
    tip.runAction(
        sequence(elasticOut(moveTo(0.2f, tipHomePosition_), 0.2f), call([this] { showFailBtn(); })));
}

void GameResultLayer::showFailBtn() {
    auto& layout = *getLayout();
    // The cast gives the three pointers one type, as the braced list needs. The close button may
    // be null and is then skipped.
    for (ui::Widget* button :
         {layout.find("restartBtn"), layout.find("passBtn"), static_cast<ui::Widget*>(getCloseButton())}) {
        if (!button)
            continue;
        button->setVisible(true);
        button->runAction(elasticOut(scaleTo(0.5f, 1), 0.1f));
    }
    layout.find("passBtn")->setTouchEnabled(true);
    if (auto* close = getCloseButton())
        close->setTouchEnabled(true);
    // Until this is set, touchNextBtnEvent and touchWipeBtnEvent ignore touches.
    buttonsReady_ = true;
}

// The first case that fits wins, so the order of the checks is the priority of the advice. The
// call also has side effects: it may set lockedPetId_ and the changed-team flag in the profile.
GameResultLayer::Tip GameResultLayer::getTipType() {
    auto& profile = *UserData::getInstance();
    const PetConfig* pet = currentPet();
    if (!pet)
        return Tip::SuperPotion;
    if (pet->isCanUpStage())
        return Tip::StageUp;
    // Once a pet has been bought here this case is off, and the check after the level tip answers
    // StrongerPet instead.
    if (!profile.isBestTeam() && !profile.bestPetInBattleTeam() && boughtPetId_ == 0)
        return Tip::StrongerPet;
    if (pet->isCanUpLevel())
        return Tip::LevelUp;
    // With a bought pet the checks end here, so the search for a locked pet is not reached and
    // lockedPetId_ keeps the id just bought.
    if (boughtPetId_ > 0) {
        // The map's level-begin popup then keeps the team that took the new pet in.
        profile.setChangeUnLockPet(true);
        return Tip::StrongerPet;
    }
    if (pet->isCanUpSkill())
        return Tip::SkillUp;
    if (isEatPotionUpLevel())
        return Tip::ShopPotions;
    if (HasTheBetterPetLock())
        return Tip::UnlockPet;
    return Tip::SuperPotion;
}

// True if the pet's experience, the potions owned and all potions still on sale together reach the
// next level, and the coins cover all those offers. With 30 experience, 50 owned and 40 on sale, a
// need of 100 is met by 120; if the offers cost 200 and 300, the player must hold 500 coins.
bool GameResultLayer::isEatPotionUpLevel() const {
    const PetConfig* pet = currentPet();
    if (!pet)
        return false;
    int shopExp = 0;
    int shopCost = 0;
    for (const ShopConfig* offer : potionsOnSale()) {
        if (offer->getHasBuy())
            continue;
        shopExp += offer->itemNumber * potionExp(offer->itemId);
        shopCost += offer->price;
    }
    int ownedExp = 0;
    for (const ItemId potion : expPotions)
        ownedExp += PropConfig::countOf(potion) * potionExp(potion);
    if (pet->getPetExpDelta() + ownedExp + shopExp < pet->getUpgradeExp())
        return false;
    return UserData::getInstance()->getCoin() >= shopCost;
}

// Takes the lowest id that fits and stores it in lockedPetId_ for the tip's picture, the offer and
// the purchase. If none fits, the old id stays. A false getPetLockStatus means the pet is still
// locked.
bool GameResultLayer::HasTheBetterPetLock() {
    const int bestLevel = UserData::getInstance()->getPetsMaxLevel();
    for (int petId = firstPetId; petId <= lastPetId; ++petId) {
        const PetConfig* pet = PetConfig::getByTag(petId);
        if (pet && !pet->getPetLockStatus() && rules::isWorthUnlocking(pet->getPetStage(), bestLevel)) {
            lockedPetId_ = petId;
            return true;
        }
    }
    return false;
}

void GameResultLayer::refreshTip() {
    if (!isWin_)
        setFailTip(getTipType());
}

void GameResultLayer::setFailTip(Tip tip) {
    auto& layout = *getLayout();
    // The icon numbers in the layout follow the values of Tip: SkillUp is 4, so tip_icon4 shows
    // and the others hide. Reordering the enum would show the wrong icons.
    for (int icon = 1; icon <= tipIcons; ++icon)
        layout.setVisibleOf(Lang::format("tip_icon%d", icon), icon == toInt(tip));
    layout.setTextOf("tip", tipText(tip, boughtPetId_ > 0));
    layout.setPictureOf("iconImage", tipPicture(tip));
}

std::string GameResultLayer::tipPicture(Tip tip) {
    const PetConfig* pet = currentPet();
    switch (tip) {
    case Tip::StageUp: return pet ? petIcon(pet->id) : std::string{};
    case Tip::StrongerPet: {
        const auto best = UserData::getInstance()->getBestTeam();
        // The bought pet comes first, then the last member of the best team, and id 0 if that team
        // is empty.
        return petIcon(boughtPetId_ > 0 ? boughtPetId_ : best.empty() ? 0 : best.back());
    }
    case Tip::LevelUp:
        // Shows the largest potion the player owns.
        for (const ItemId potion : potionsBestFirst)
            if (PropConfig::countOf(potion) > 0)
                return itemPicture(potion);
        return {};
    case Tip::SkillUp:
        for (int slot = 1; pet && slot <= rules::skillSlots; ++slot)
            if (pet->isCanUpSkill(slot))
                return skillPicture(pet->getPetSkill(slot));
        return {};
    case Tip::ShopPotions: {
        const auto onSale = potionsOnSale();
        for (const ItemId potion : potionsBestFirst)
            if (std::ranges::any_of(onSale,
                                    [potion](const ShopConfig* offer) { return offer->itemId == potion; }))
                return itemPicture(potion);
        return itemPicture(ItemId::SmallPotion);
    }
    case Tip::UnlockPet: return petIcon(lockedPetId_);
    case Tip::SuperPotion: break;
    }
    return "chaojijingyanyaoshuitu.png";
}

void GameResultLayer::touchTipEvent(ui::TouchEvent type) {
    auto& card = *getLayout()->find("tip_image");
    if (type == ui::TouchEvent::Began) {
        playSound("BUTTON");
        card.setScale(1.05f);
        return;
    }
    if (type == ui::TouchEvent::Moved)
        return;
    // Reached on release and on cancel alike, so the card returns to its size either way, but only
    // a release over it opens the tip.
    card.setScale(1);
    if (type == ui::TouchEvent::Ended) {
        analytics::event("124", "进入推送");
        openTip(getTipType());
    }
}

void GameResultLayer::openTip(Tip tip) {
    auto& profile = *UserData::getInstance();
    PetConfig* pet = currentPet();
    const auto team = profile.getBattleTeam();
    switch (tip) {
    case Tip::StageUp:
        if (pet)
            openStageUp(*this, pet->id);
        break;
    case Tip::StrongerPet:
        profile.setGameToMap(true);
        profile.setOpenBeginLayer(true);
        LoadingScene::travel(SceneId::Map, SceneId::Battle);
        break;
    case Tip::LevelUp:
        if (boughtPetId_ > 0 || !team.empty())
            openLevelUp(*this, boughtPetId_ > 0 ? boughtPetId_ : team.back());
        break;
    case Tip::SkillUp:
        // getPetSkillId has to run first, since it sets the upSkillIndex_ that openSkillUp is
        // given.
        if (pet && getPetSkillId() != SkillId::None)
            openSkillUp(*this, *pet, upSkillIndex_);
        break;
    case Tip::ShopPotions:
        openPopup<ShopLayer>(*this, PopupTag::shop, "shop.json");
        StatisticalModel::getInstance()->countIsland(StatisticalModel::Island::Shop);
        break;
    case Tip::UnlockPet: offerPet(*this, lockedPetId_); break;
    case Tip::SuperPotion: {
        // The member that stands where the strongest pet stands in the best team, or the last one.
        const auto best = profile.getBestTeam();
        // A best team of three gives place 2; a battle team of only two has no such place, so its
        // last member is taken.
        const std::size_t place = best.empty() ? 0 : best.size() - 1;
        if (!team.empty())
            openLevelUp(*this, place < team.size() ? team[place] : team.back());
        Event::post(Event::guidanceSuperPotion);
        break;
    }
    }
}

// Finds the first slot whose skill is below the pet's level and keeps it in upSkillIndex_. For a
// pet at level 5 with skills at 5 and 3, that is slot 2. With no pet or no such slot, the
// expectation fails and None is returned.
SkillId GameResultLayer::getPetSkillId() {
    const PetConfig* pet = currentPet();
    for (int slot = 1; pet && slot <= rules::skillSlots; ++slot) {
        if (pet->getPetSkillLevel(slot) < pet->getPetLevel()) {
            upSkillIndex_ = slot;
            return pet->getPetSkill(slot);
        }
    }
    log::expect(false, "id must be bigger than 0!!!");
    return SkillId::None;
}

// True if no team member is strictly weaker than this pet, so equals tie: with powers 300, 120 and
// 120 it holds for both of the 120s. Members without a record are passed over.
bool GameResultLayer::isFightPowerLow(const PetConfig& pet) const {
    const int power = pet.getPetPower();
    return std::ranges::none_of(UserData::getInstance()->getBattleTeam(), [power](int memberId) {
        const PetConfig* member = PetConfig::getByTag(memberId);
        return member && member->getPetPower() < power;
    });
}

// Puts the bought pet in the place of the first weakest member and leaves the others where they
// stand. It works on a copy, so the team has to be handed back to the profile, and boughtPetId_
// must already be set.
void GameResultLayer::refreshBattleTeam() {
    auto team = UserData::getInstance()->getBattleTeam();
    const auto weakest = std::ranges::find_if(team, [this](int memberId) {
        const PetConfig* member = PetConfig::getByTag(memberId);
        return member && isFightPowerLow(*member);
    });
    if (weakest == team.end())
        return;
    *weakest = boughtPetId_;
    UserData::getInstance()->refreshBattleTeam(team);
}

void GameResultLayer::touchNextBtnEvent() {
    if (!buttonsReady_)
        return;
    UserData::getInstance()->setGameToMap(true);
    LoadingScene::travel(SceneId::Map, SceneId::Battle);
    Event::post(Event::doTouchAction);
}

void GameResultLayer::touchWipeBtnEvent() {
    if (!buttonsReady_)
        return;
    // The checks go from stars to tickets to stamina, and the first that fails ends the attempt,
    // so a sweep needs all three.
    if (stars() != 3) {
        showToast(*this, "3星评价的关卡才可以扫荡哦");
        return;
    }
    if (PropConfig::countOf(ItemId::SweepTicket) <= 0) {
        offerTickets(*this)->setZOrder(zOrder::tip);
        return;
    }
    if (!checkStamina(*this, levelId_))
        return;
    analytics::event("122", Lang::format("成功扫荡副本第%d关", levelId_));
    openSweep(*this, levelId_, true);
}

void GameResultLayer::touchReplayBtnEvent() {
    if (!checkStamina(*this, levelId_))
        return;
    // The replay is reported only if the level did start.
    if (startLevel(levelId_, UserData::getInstance()->getBattleTeam(), SceneId::Battle))
        analytics::event("124", "重新挑战");
}

void GameResultLayer::touchSkipBtnEvent() {
    buy(*this, PayIndex::SkipLevel);
}

void GameResultLayer::touchstrengthenBtnEvent() {
    UserData::getInstance()->setOpenHomeLayer(true);
    LoadingScene::travel(SceneId::Main, SceneId::Battle);
}

void GameResultLayer::closePropLayer(Node* sender, ui::TouchEvent type) {
    // Read before the base call, after which isClosing may already be true for this very touch. It
    // also keeps a second touch during the closing from travelling twice.
    const bool leaves = type == ui::TouchEvent::Ended && !isClosing();
    PopupBaseLayer::closePropLayer(sender, type);
    if (!leaves)
        return;
    UserData::getInstance()->setGameToMap(true);
    LoadingScene::travel(SceneId::Map, SceneId::Battle);
    analytics::event("124", "关闭界面");
}

void GameResultLayer::paySkipCustomSuccess() {
    analytics::event("124", "一键跳关");
    auto& profile = *UserData::getInstance();
    profile.setCustomTag(profile.getCustomTag() + 1);
    // Without a level record no stars are given, but the player's progress still moves on by one
    // level.
    if (levelRecord_)
        levelRecord_->setStar(3);
    LoadingScene::travel(SceneId::Map, SceneId::Battle);
}

void GameResultLayer::payUnlockPetSuccess() {
    creditBoughtPet(*this, lockedPetId_);
    Event::post(Event::refreshPieceProBar);
    // Has to come before the two calls below: refreshBattleTeam writes this id into the team, and
    // refreshTip chooses text and picture by it.
    boughtPetId_ = lockedPetId_;
    refreshBattleTeam();
    refreshTip();
}

} // namespace tilewander

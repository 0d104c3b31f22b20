/*
 * Shows the outcome of a battle and pays out a victory. After initData and initPopup, a victory
 * runs as a chain of timed steps: the stars, the landing pets, their experience bars, the loot,
 * then the buttons. Each step starts the next, so one that stops early must still pass the chain
 * on. Pets are numbered from 1, and teamIds_, armatureNames_ and bars_ hold them in the same order
 * at that number less one. The stored rewards are written at once, while the bars only replay the
 * gain.
 */
#include "Scenes/Popup/GameResultLayer.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/HonorModel.h"
#include "Core/Lang.h"
#include "Core/MusicEngine.h"
#include "Core/TaskModel.h"
#include "Core/UserData.h"
#include "Guidance/GuidanceHelper.h"
#include "Rules/Victory.h"
#include "Widgets/Displays.h"
#include "Widgets/Effect.h"
#include "Widgets/LevelUpEffect.h"
#include "Widgets/PetArmatures.h"
#include "Widgets/Pictures.h"
#include "Widgets/Purchases.h"
#include "Widgets/UIButtonHelper.h"
#include "config/ExpConfig.h"
#include "config/MainTaskConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

constexpr std::string_view landingFile = "chuchangpz.ExportJson";
constexpr int maxStars = 3;
// Also bound to the three refreshProBar methods; a fourth panel would need its own timer method.
constexpr int teamPanels = 3;
constexpr int dropSlots = 6;
/// The distance between the middles of two loot slots of the layout.
constexpr float dropPitch = 86;
constexpr int lastTaskLevel = 99;
constexpr float barInterval = 0.01f;
constexpr int petZ = 100;
/// How far above the top of its panel a landed pet's middle is: it stands just on the panel.
constexpr float petStandHeight = 70;

/// Moves the first `shown` loot slots, laid out from the left, to the middle of their plate.
void centreDrops(ui::Widget& layout, int shown) {
    // Half the width of the empty slots: with 4 of 6 shown, 86 * 2 / 2 = 86. The shift is added to
    // the present positions, so a second call would move the slots again.
    const float shift = dropPitch * static_cast<float>(dropSlots - shown) / 2;
    for (int slot = 1; slot <= shown; ++slot)
        for (const char* name : {"dropBg_%d", "numBg_%d"}) {
            ui::Widget& widget = *layout.find(Lang::format(name, slot));
            widget.setPositionX(widget.getPosition().x + shift);
        }
}

int upgradeExp(int level) {
    const ExpConfig* step = ExpConfig::getByTag(level);
    // A level without an entry gives 0, which showBar draws as a full bar and tickBar takes as no
    // further level to reach.
    return step ? step->upgradeExp : 0;
}

} // namespace

GameResultLayer::GameResultLayer() {
    setCloseOnCoverTouch(false);
    Event::add(this, &GameResultLayer::setCloseEnable, Event::closeGameResultLayer);
    Event::add(this, &GameResultLayer::refreshPieceBar, Event::closePetUpgrade);
    Event::add(this, &GameResultLayer::refreshTip, Event::refreshFailTip);
    whenPaid(*this, Event::skipCustomPaySuccess, [this] { paySkipCustomSuccess(); });
    whenPaid(*this, Event::wipeTicketPaySuccess, [this] { payWipeTicketSuccess(); });
    whenPaid(*this, Event::unlockPetPaySuccess, [this] { payUnlockPetSuccess(); });
    loadLevelUpEffect();
}

GameResultLayer::~GameResultLayer() {
    Event::remove(this);
    // Releases what initBattleTeam loaded. The pause flag set in initPopup is cleared here, so it
    // lasts as long as the popup.
    for (const int petId : loadedPets_)
        unloadPetArmature(petId);
    ArmatureCache::instance().removeFile(landingFile);
    Global::toIns()->setIsPauseing(false);
}

void GameResultLayer::initData(bool win, int levelId) {
    isWin_ = win;
    levelId_ = levelId;
    auto& profile = *UserData::getInstance();
    // Only a win at the player's current level moves progress on: at level 12, winning 12 leads to
    // 13, while winning 7 again changes nothing.
    if (win && levelId == profile.getCustomTag())
        profile.setCustomTag(levelId + 1);
}

void GameResultLayer::initPopup(std::string_view layoutFile, bool guidedFight) {
    PopupBaseLayer::initPopup(layoutFile);
    Global::toIns()->setIsPauseing(true);
    MusicEngine::sharedEngine()->stopBackGroundMusic();
    initButtons();

    auto& layout = *getLayout();
    layout.find("victory_panel")->setVisible(isWin_);
    layout.find("lose_panel")->setVisible(!isWin_);
    // Looked up before either outcome plays, since stars, coins and experience depend on it. It
    // may be null, and they then count from 0.
    levelRecord_ = PveConfig::getByTag(levelId_);
    if (isWin_) {
        // A guided fight does not count towards the honour for wins.
        if (!guidedFight)
            HonorModel::getInstance()->raise(HonorType::PveWinCount);
        TaskModel::getInstance()->refreshTaskTypeOne(levelId_);
        playVictory();
    } else {
        playDefeat(guidedFight);
    }
}

void GameResultLayer::initButtons() {
    auto& layout = *getLayout();
    // The buttons start at scale 0 so that they can grow in later; showWinBtnAction does that for
    // these two.
    wireButton(layout, "nextBtn", [this] { touchNextBtnEvent(); })->setScale(0);
    wireButton(layout, "wipeBtn", [this] { touchWipeBtnEvent(); })->setScale(0);
    wireButton(layout, "restartBtn", [this] { touchReplayBtnEvent(); });
    wireButton(layout, "passBtn", [this] { touchSkipBtnEvent(); });
    wireButton(layout, "upGradeSmallBtn", [this] { touchstrengthenBtnEvent(); });
    for (ui::Widget* button : {layout.find("restartBtn"), layout.find("passBtn"),
                               layout.find("upGradeSmallBtn"), static_cast<ui::Widget*>(getCloseButton())}) {
        // The close button may be null, unlike the buttons that were wired above.
        if (button) {
            button->setVisible(false);
            button->setScale(0);
        }
    }
    layout.find("Label_106")->setOpacity(0);
}

int GameResultLayer::stars() const {
    return levelRecord_ ? levelRecord_->getStar() : 0;
}

int GameResultLayer::getCoinNum(int stars) const {
    const int reward = levelRecord_ ? levelRecord_->moneyReward : 0;
    return rules::victoryCoins(reward, stars, UserData::getInstance()->getVipLevel());
}

int GameResultLayer::getExpNum(int stars) const {
    const int reward = levelRecord_ ? levelRecord_->expReward : 0;
    return rules::victoryExp(reward, stars, UserData::getInstance()->getVipLevel());
}

ui::Widget& GameResultLayer::expPanel(int member) {
    return *getLayout()->find(Lang::format("exp%dPanel", member));
}

void GameResultLayer::initBattleTeam() {
    teamIds_ = UserData::getInstance()->getBattleTeam();
    // std::unique drops only neighbouring duplicates, so the ids are sorted first: {5, 2, 5}
    // becomes {2, 5}.
    std::ranges::sort(teamIds_);
    teamIds_.erase(std::unique(teamIds_.begin(), teamIds_.end()), teamIds_.end());
    // Later steps use the pet's record without a check, so ids without one go now, before the team
    // is cut to the number of panels.
    std::erase_if(teamIds_, [](int petId) { return !PetConfig::getByTag(petId); });
    if (teamIds_.size() > teamPanels)
        teamIds_.resize(teamPanels);

    ArmatureCache::instance().addFile("chuchangpz0.png", "chuchangpz0.plist", landingFile);
    for (const int petId : teamIds_) {
        armatureNames_.push_back(loadPetArmature(petId));
        loadedPets_.push_back(petId);
        // The level is noted before the reward is stored, so that the bar can count up from the
        // old one.
        bars_.push_back({.petId = petId, .startLevel = PetConfig::getByTag(petId)->getPetLevel()});
    }
}

void GameResultLayer::playVictory() {
    initBattleTeam();
    playSound("WIN");
    auto& layout = *getLayout();
    // The panels start at scale 0 and grow in expPanelAction, once their pet has landed.
    for (int member = 1; member <= teamPanels; ++member)
        expPanel(member).setScale(0);
    for (int star = 1; star <= maxStars; ++star)
        layout.setVisibleOf(Lang::format("star_%d", star), false);
    scheduleOnce(&GameResultLayer::playStar1, 0.2f);

    // The light turns behind the stars' plate.
    auto& plate = *layout.find("Image_152");
    auto* light = Sprite::create("win_light.png");
    light->setPosition(plate.getPosition());
    light->setScale(2);
    light->runAction(repeatForever(rotateBy(3, 360)));
    plate.getParent()->addChild(light, plate.getZOrder() - 1);

    layout.find("nextBtn")->setTouchEnabled(true);
    layout.find("wipeBtn")->setTouchEnabled(true);
    for (const auto* name : {"restartBtn", "upGradeSmallBtn", "passBtn"})
        layout.find(name)->setTouchEnabled(false);
    // Hidden until initDrop makes them visible at zero opacity, ready to fade in.
    for (int slot = 1; slot <= dropSlots; ++slot)
        layout.setVisibleOf(Lang::format("numBg_%d", slot), false);

    if (levelId_ <= lastTaskLevel) {
        // Winning a level achieves the main tasks that have it as their target.
        for (MainTaskConfig* task : MainTaskConfig::all())
            if (task->target == levelId_)
                task->setAchieve(true);
    }
}

void GameResultLayer::playStar(int star) {
    constexpr std::array messages{"star must be bigger than 0", "star must be bigger than 1",
                                  "star must be bigger than 2"};
    log::expect(stars() >= star, messages.at(star - 1));
    auto& layout = *getLayout();
    layout.playAction(Lang::format("star_%d", star));
    layout.setVisibleOf(Lang::format("star_%d", star), true);
    constexpr std::array particles{&GameResultLayer::showStarPaticle1, &GameResultLayer::showStarPaticle2,
                                   &GameResultLayer::showStarPaticle3};
    constexpr std::array nextStars{&GameResultLayer::playStar2, &GameResultLayer::playStar3};
    // The burst comes 0.6 seconds after the star, later than the start of the next star at 0.2.
    scheduleOnce(particles.at(star - 1), 0.6f);
    // With two stars, the first finds 2 > 1 and starts the second, which finds 2 > 2 false and
    // brings on the pets. The bound on star keeps the index within nextStars, which has two
    // entries.
    if (stars() > star && star < maxStars)
        scheduleOnce(nextStars.at(star - 1), 0.2f);
    else
        scheduleOnce(&GameResultLayer::addPetArmature, 0.5f);
}

void GameResultLayer::showStarPaticle(int star) {
    constexpr std::array sounds{"1STAR", "2STAR", "3STAR"};
    playSound(sounds.at(star - 1));
    auto& background = *getLayout()->find(Lang::format("star_bg_%d", star));
    addBurst("shenglistar.plist", background, background.getContentRect().centre(), 1);
    uiNodeShake();
}

void GameResultLayer::uiNodeShake() {
    // The two moves cancel out, so the container ends where it was.
    getContainer()->runAction(sequence(moveBy(0.1f, {0, 5}), moveBy(0.1f, {0, -5})));
}

void GameResultLayer::addPetArmature() {
    if (bars_.empty()) {
        // Nobody to land: the loot comes at once.
        initDrop();
        return;
    }
    // Pets land half a second apart: at 0, 0.5 and 1 second for a team of three.
    for (int member = 1; member <= teamSize(); ++member)
        runAfter(0.5f * static_cast<float>(member - 1), [this, member] { addArmature(member); });
}

void GameResultLayer::addArmature(int member) {
    auto& panel = expPanel(member);
    // The panel moves first, because the pet's place is derived from its position.
    panel.setPositionX(panel.getPosition().x + static_cast<float>(petDeltaPosX(member)));

    const std::string& name = armatureNames_.at(member - 1);
    const float panelTop = panel.getContentSize().height / 2;
    const Point place =
        panel.getPosition() + Point{name == "guangchongdz" ? 15.f : 0.f, panelTop + petStandHeight};
    auto& victoryPanel = *getLayout()->find("victory_panel");
    Effect pet(name, victoryPanel, petZ);
    pet.tag(member).at(place).mirrored();

    // This pet flies in from a full view width to the left instead of dropping, and its panel
    // opens on a timer, not on a cue of its animation.
    if (name == "bianfudz") {
        const Point swoop = place + Point{50, -50};
        pet.at(place + Point{-Global::designVisibleSize().width, -20})
            .play("chuxian")
            .run(backInOut(bezierTo(3, swoop, swoop, place)));
        // The pet's panel opens 2 seconds in, a second before the flight ends. The weak reference
        // allows for the figure being gone by then.
        runAfter(
            2, [this, member, bat = Weak<Armature>(pet.get())] { petAppearCallbackBat(member, bat.get()); });
        return;
    }
    Armature& figure = *pet.get();
    // Cue 5 marks the landing, which raises the dust and opens the panel; cue 6 marks the end of
    // the entrance, where the idle loop takes over.
    pet.play("chuxian")
        .cue("5", [this, member, &figure] { petAppearFrameHero(member, figure, "5"); })
        .cue("6", [this, member, &figure] { petAppearFrameHero(member, figure, "6"); });
}

int GameResultLayer::petDeltaPosX(int member) {
    const float spacing = expPanel(2).getPosition().x - expPanel(1).getPosition().x;
    return rules::teamShift(teamSize(), member, spacing);
}

void GameResultLayer::petAppearCallbackBat(int member, Armature* bat) {
    // The panel opens even if the figure is gone, since the last member's panel is what brings on
    // the loot.
    if (bat)
        Effect(*bat).play("daiji", Armature::Loop::Forever);
    expPanelAction(member);
}

void GameResultLayer::petAppearFrameHero(int member, Armature& pet, std::string_view event) {
    if (event == "6") {
        pet.stopAllActions();
        Effect(pet).play("daiji", Armature::Loop::Forever);
        return;
    }
    auto& victoryPanel = *getLayout()->find("victory_panel");
    const Rect box = pet.getBoundingBox();
    // The dust rises from the middle of the figure's lower edge. Both layers have a z order below
    // petZ, so they stay behind the pet.
    const Point foot{box.centre().x, box.bottom()};
    for (const auto& [movement, z] : {std::pair{"chuchangpzxia", 3}, {"chuchangpzshang", 5}})
        Effect("chuchangpz", victoryPanel, z).anchor({0.5f, 0}).at(foot).playOut(movement);
    playSound("PET_LAND");
    expPanelAction(member);
}

void GameResultLayer::expPanelAction(int member) {
    auto& panel = expPanel(member);
    panel.setTag(member);
    // The bar is set to the old experience while the panel is still at scale 0, so it grows in
    // with the values from before the fight; counting starts when it has its full size.
    initExpPro(member);
    panel.runAction(
        sequence(elasticOut(scaleTo(0.5f, 1), 0.5f), call([this, member] { refreshExpAndLevel(member); })));
}

void GameResultLayer::initExpPro(int member) {
    ExpBar& bar = bars_.at(member - 1);
    const PetConfig* pet = PetConfig::getByTag(bar.petId);
    // Read before refreshLevel stores the reward, which happens only after the panel has grown.
    bar.shown = pet->getPetExpDelta();
    bar.counted = 0;
    showBar(member, upgradeExp(bar.startLevel));
}

void GameResultLayer::refreshExpAndLevel(int member) {
    // Every bar has a timer method of its own, so that one can be stopped while the others go on.
    switch (member) {
    case 1: schedule(&GameResultLayer::refreshProBar1, barInterval); break;
    case 2: schedule(&GameResultLayer::refreshProBar2, barInterval); break;
    default: schedule(&GameResultLayer::refreshProBar3, barInterval); break;
    }
    // Tied to the last member, so the loot is paid out once per victory and not once per pet.
    if (member == teamSize())
        initDrop();
    // The pet receives the whole reward now; the bar's count afterwards changes nothing that is
    // stored.
    refreshLevel(*PetConfig::getByTag(teamIds_.at(member - 1)), getExpNum(stars()));
}

void GameResultLayer::refreshLevel(PetConfig& pet, int gain) {
    // The gain may span several levels, up to the highest one; what is left over becomes the
    // experience within the new level.
    const auto grown =
        rules::gainExp({pet.getPetLevel(), pet.getPetExpDelta()}, gain, upgradeExp, rules::maxPetLevel);
    pet.setPetLevel(grown.level);
    pet.setPetExpDelta(grown.expInLevel);
}

void GameResultLayer::tickBar(int member) {
    ExpBar& bar = bars_.at(member - 1);
    const int reward = getExpNum(stars());
    // Counts from the noted start level, because the pet's record already holds the new one.
    int need = upgradeExp(bar.startLevel + bar.levelGains);
    // The count may pass the reward by part of a step: if the step were 8 and the reward 50, it
    // would stop at 56 after seven ticks.
    if (bar.counted >= reward) {
        stopBar(member);
        showBar(member, need);
        if (member == teamSize())
            randParticleStar();
        return;
    }
    const int step = rules::addSpeed(reward);
    bar.counted += step;
    bar.shown += step;
    if (need > 0 && bar.shown >= need) {
        // At the highest level there is nothing to climb to, so the bar is left full and its timer
        // ends.
        if (bar.startLevel + bar.levelGains >= rules::maxPetLevel) {
            showBar(member, need);
            stopBar(member);
            return;
        }
        // The bar begins the next level empty, and its need is looked up again because it differs
        // from level to level.
        bar.shown = 0;
        ++bar.levelGains;
        playUpLevelArmature(member);
        need = upgradeExp(bar.startLevel + bar.levelGains);
    }
    showBar(member, need);
}

void GameResultLayer::stopBar(int member) {
    switch (member) {
    case 1: unschedule(&GameResultLayer::refreshProBar1); break;
    case 2: unschedule(&GameResultLayer::refreshProBar2); break;
    default: unschedule(&GameResultLayer::refreshProBar3); break;
    }
    bars_.at(member - 1).counted = 0;
}

void GameResultLayer::showBar(int member, int need) {
    const ExpBar& bar = bars_.at(member - 1);
    // In whole percent: 30 of 120 gives 25. The cap holds the bar at 100 when a step overshoots,
    // and testing need first avoids a division by zero.
    const int percent = need > 0 ? std::min(bar.shown * 100 / need, 100) : 100;
    getLayout()->find<ui::LoadingBar>(Lang::format("pet%dExp", member))->setPercent(percent);
    getLayout()->setTextOf(Lang::format("pet%dLevel", member),
                           Lang::format("LV.%d", bar.startLevel + bar.levelGains));
}

void GameResultLayer::playUpLevelArmature(int member) {
    auto& panel = expPanel(member);
    playSound("UPGRADE");
    Effect("jnshengjitx", *getLayout()->find("victory_panel"), petZ)
        .at(panel.getPosition() + Point{0, 2 * panel.getContentSize().height - 10})
        .scale(0.6f)
        .playOut("jnshengjitx");
}

void GameResultLayer::randParticleStar() {
    for (int star = 1; star <= maxStars; ++star) {
        auto& widget = *getLayout()->find(Lang::format("star_%d", star));
        const Point at = widget.getContentRect().centre() + Point{0, widget.getContentSize().height / 2 - 20};
        // The place is copied into the action, which repeats every second long after this method
        // has returned.
        widget.runAction(repeatForever(sequence(delay(1), callWithNode([at](Node& self) {
                                                    addBurst("shenglishanguang.plist", self, at, petZ);
                                                }))));
    }
}

void GameResultLayer::initDrop() {
    auto& profile = *UserData::getInstance();
    const int coins = getCoinNum(stars());
    // The coins are credited before any of the loot is shown, so the animation does not decide
    // what the player gets.
    profile.setCoin(profile.getCoin() + coins);
    if (levelRecord_ && !levelRecord_->getFirstWin())
        levelRecord_->setFirstWin(true);

    const auto rewards = profile.getRewardItem();
    auto& layout = *getLayout();
    for (int slot = 1; slot <= dropSlots; ++slot) {
        // Made visible but fully transparent; the fade at the end of showDrop brings in those of
        // the filled slots.
        layout.find(Lang::format("numBg_%d", slot))->setOpacity(0);
        layout.setVisibleOf(Lang::format("numBg_%d", slot), true);
        layout.find(Lang::format("itemNum_%d", slot))->setOpacity(0);
        // The first entry of the rewards stands for the coins, and its amount comes from
        // getCoinNum, not from the list. Slots beyond the list are hidden, the first one too when
        // the list is empty.
        if (slot > std::ssize(rewards)) {
            layout.setVisibleOf(Lang::format("dropBg_%d", slot), false);
        } else if (slot == 1) {
            showDrop(slot, ItemId::Coin, coins);
        } else if (PropConfig* item = PropConfig::getByTag(rewards[slot - 1].id)) {
            // One of each item found, however many of it the fight counted.
            item->setItemNum(item->getItemNum() + 1);
            showDrop(slot, item->id, 1);
        }
    }
    centreDrops(layout, std::min(dropSlots, static_cast<int>(rewards.size())));
    // The buttons wait for the loot, 0.1 seconds longer per further reward: four rewards give 0.7
    // + 0.3 = 1 second.
    const float wait = rewards.empty() ? 0.7f : 0.7f + 0.1f * static_cast<float>(rewards.size() - 1);
    runAfter(wait, [this] { showWinBtnAction(); });
    layout.find("Label_106")->runAction(fadeIn(0.2f));
}

void GameResultLayer::showDrop(int slot, ItemId item, int count) {
    auto& layout = *getLayout();
    auto& background = *layout.find(Lang::format("dropBg_%d", slot));
    layout.setTextOf(Lang::format("itemNum_%d", slot), count);
    auto* icon = showItem(background, item);
    icon->setVisible(false);
    icon->setScale(0);
    icon->setTag(slot);

    const float lift = background.getContentSize().height / 2;
    // Slots follow each other by 0.1 seconds. The third has a wait of 0.2, so its icon appears 0.4
    // seconds after the call.
    const float wait = 0.1f * static_cast<float>(slot - 1);
    // The reference captures lead to widgets of the layout, not to locals, so they still hold when
    // the actions run; slot and wait are copied.
    auto dropNumAction = [&layout, slot, wait] {
        for (const auto* name : {"numBg_%d", "itemNum_%d"})
            layout.find(Lang::format(name, slot))->runAction(sequence(delay(wait), fadeIn(0.4f)));
    };
    auto dropParticle = [&background] {
        addBurst("shenglihuode.plist", background, background.getContentRect().centre(), 1);
    };
    auto playDropEffect = [slot] {
        // One sound for the whole row of loot, played by its first slot.
        if (slot == 1)
            playSound("BONUS");
    };
    // The moves add up to zero (up and down by lift, then by 10), so the icon ends at its place.
    // The count fades in last, after the slot's wait has passed a second time.
    icon->runAction(sequence(delay(0.2f + wait), show(),
                             together(moveBy(0.3f, {0, lift}), scaleTo(0.3f, 1), call(dropParticle)),
                             call(playDropEffect), moveBy(0.1f, {0, -lift}), moveBy(0.1f, {0, 10}),
                             moveBy(0.1f, {0, -10}), call(dropNumAction)));
}

void GameResultLayer::payWipeTicketSuccess() {
    creditTickets(*this);
}

void GameResultLayer::showWinBtnAction() {
    auto& layout = *getLayout();
    for (const auto* name : {"wipeBtn", "nextBtn"})
        layout.find(name)->runAction(elasticOut(scaleTo(0.5f, 1), 0.3f));
    setCloseEnable();
    // Comes after the guidance check, since it may lead PageBase to open the popup for a new pet.
    refreshPieceBar();
}

void GameResultLayer::setCloseEnable() {
    GuidanceHelper::sharedGuidanceHelper()->checkGameEndGuidancePoint(levelId_, getParent());
    buttonsReady_ = true;
}

bool GameResultLayer::hasPieceDrop() const {
    const auto rewards = UserData::getInstance()->getRewardItem();
    // Skips the first entry, which stands for the coins. The minimum keeps the start within an
    // empty list, where a fixed step of 1 would pass its end.
    return std::any_of(rewards.begin() + std::min<std::size_t>(1, rewards.size()), rewards.end(),
                       [](const PveRewardItem& item) { return PropConfig::isPiece(item.id); });
}

void GameResultLayer::refreshPieceBar() {
    // PageBase answers this event with at most one new pet. As closing the pet upgrade calls this
    // method again, the next unlocked pet then gets its turn.
    if (hasPieceDrop())
        Event::post(Event::refreshPieceProBar);
}

} // namespace tilewander

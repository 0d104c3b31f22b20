#include "Scenes/GameScene/GameScene.h"

#include "Core/Global.h"
#include "Objects/FightLabels.h"
#include "Objects/HeadIcon.h"
#include "Objects/LifeBar.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/Backdrops.h"
#include "Widgets/MaskLayers.h"
#include "Widgets/Placing.h"
#include "engine/action/Actions.h"
#include "engine/text/GlyphLabel.h"

#include <fmt/core.h>

#include <algorithm>

namespace tilewander {
namespace {

constexpr int petBgZ = 0;
constexpr int farPetBgZ = -1; ///< Backdrops whose animation plays in front of them.
constexpr int hudZ = 0;
constexpr int groundZ = -2;
constexpr int fightLayerZ = 98;
constexpr int petMaskZ = 1;
constexpr int hudItemZ = 100;
constexpr int awardPanelZ = 102;
constexpr int lifeBarZ = 6;
constexpr int energyLabelZ = 4;

constexpr int pauseButtonTag = 1;
constexpr int levelPlateTag = 2;
constexpr int levelNumberTag = 3;
constexpr int awardSlotCount = 6;
constexpr float awardPanelDrop = 72;
/// Between the award panel and the current fighter's head icon above it.
constexpr float awardPanelGap = 4;
constexpr float energyLabelRise = 21;
/// What the bars over the fighters keep clear of when a short screen brings the head-up display down.
constexpr float hudGap = 2;
/// The least height of a fighter's feet over the board, where the skill bar runs.
constexpr float feetMargin = 12;

/// The zoom of a close-up, and the action that runs or undoes it.
constexpr float closeUpScale = 1.5f;
constexpr Point closeUpShift{-100, -200};
constexpr float closeUpDuration = 0.2f;
constexpr int closeUpActionTag = 0x5C0A;
constexpr int unmaskActionTag = 0x5C0B;

/// Where the fight's layers lie: from the top of the board to the top of the screen.
struct FightArea {
    Size size;
    Point origin; ///< Of the middle of the lower edge.
};

FightArea fightArea() {
    const Global& global = *Global::toIns();
    const float top = global.getWinHeighY() - global.getWinZeroY();
    const float boardTop = global.getCandyBgHei() +
                           global.getPropBgHei() * global.getWinScaleX() * global.getWinScaleY() +
                           global.getWinZeroY();
    const float height = top - boardTop;
    return {{global.getWinWidthX(), height}, {global.getCenterPos().x, top - height}};
}

template <std::derived_from<Node> T>
T* spanFightArea(T* node, const FightArea& area) {
    node->setContentSize(area.size);
    node->setAnchorPoint({0.5f, 0});
    node->setPosition(area.origin);
    return node;
}

/// The top edge of the screen in the fight's layers.
float screenTop() {
    const Global& global = *Global::toIns();
    return global.getPetBgHei() + global.getWinZeroY();
}

Size awardSlotSize() {
    const SpriteFrame* frame = SpriteFrame::named("gameAwardBg.png");
    return frame ? frame->getSize() : Size{};
}

/// The award panel lies under the hero's head icons, and drops further where the current one, enlarged,
/// would reach into it.
float awardPanelMiddle() {
    const float clear = HeadIcon::currentSize().height + awardPanelGap + awardSlotSize().height / 2;
    return screenTop() - std::max(awardPanelDrop, clear);
}

/// The highest that the bar over a side's fighter may reach: under the award panel on the hero's side, under
/// the enlarged head icon on the monster's.
float barCeiling(Side side) {
    const float under = side == Side::Hero ? awardPanelMiddle() - awardSlotSize().height / 2
                                           : screenTop() - HeadIcon::currentSize().height;
    return under - hudGap;
}

} // namespace

void GameScene::initPet() {
    const FightArea area = fightArea();
    Global::toIns()->setPetBgHei(area.size.height);
    petBgLayer_ = spanFightArea(Node::create(), area);
    addChild(petBgLayer_, background_ > 2 ? farPetBgZ : petBgZ, BattleNodeTag::hud);
    hudLayer_ = spanFightArea(Node::create(), area);
    addChild(hudLayer_, hudZ, BattleNodeTag::hud);
    addBackdrop();
    // The fighters are placed by shares of the whole design, so their layer spans it, whatever the screen
    // shows.
    fightLayer_ = spanFightArea(Sprite::create(),
                                {{Global::toIns()->getWinSize().width, area.size.height}, area.origin});
    addChild(fightLayer_, fightLayerZ);

    initPetData();
    settleFighters();

    const Point top{area.size.width / 2, screenTop()};
    addPicture(*hudLayer_, "head_icon_top.png", {.at = top, .anchor = {0.5f, 1}, .z = hudItemZ});
    addPauseButton();
    for (const Side side : {Side::Hero, Side::Monster}) {
        Team& team = teamOf(side);
        if (team.pets.empty())
            continue;
        team.lifeBar = make<LifeBar>();
        fightLayer_->addChild(team.lifeBar, lifeBarZ,
                              side == Side::Hero ? BattleNodeTag::heroLifeBar
                                                 : BattleNodeTag::monsterLifeBar);
        team.lifeBar->follow(*team.pets.front());
    }
    addAwardPanel();
    addHeadIcons(Side::Hero);
    addHeadIcons(Side::Monster);
    energyLabel_ = make<EnergyLabel>();
    fightLayer_->addChild(energyLabel_, energyLabelZ, BattleNodeTag::energyLabel);
    placeEnergyLabel();
}

void GameScene::settleFighters() {
    // Where the screen is shorter than the design, the head-up display comes down towards the fighters. They
    // then stand lower, all by one step so that they still face each other level, until the bars over their
    // heads are clear of it; but none sinks so low that its feet pass the middle of the skill bar, in front
    // of which they stand.
    float drop = 0;
    for (const Side side : {Side::Hero, Side::Monster})
        for (const Ref<Pet>& pet : teamOf(side).pets)
            drop = std::max(drop, pet->getFightPos().y + LifeBar::reachAbove(*pet) - barCeiling(side));
    if (drop <= 0)
        return;
    for (const Side side : {Side::Hero, Side::Monster}) {
        for (const Ref<Pet>& pet : teamOf(side).pets) {
            const Point at = pet->getFightPos();
            const float room = std::max(at.y - pet->getArmatureSize().height / 2 - feetMargin, 0.f);
            pet->setFightPos(at - Point{0, std::min(drop, room)});
            pet->setPosition(pet->getFightPos());
        }
    }
}

void GameScene::addBackdrop() {
    const Global& global = *Global::toIns();
    const float width = petBgLayer_->getContentSize().width;
    auto* backdrop = addPicture(*petBgLayer_, fmt::format("pet_bg{}.png", background_),
                                {.at = {width / 2, 0}, .anchor = {0.5f, 0}});
    addPicture(*this, global.rimageName(fmt::format("gameBg{}", background_)),
               {.at = {global.getCenterPos().x, global.getWinZeroY()}, .anchor = {0.5f, 0}, .z = groundZ});
    initBackgroundAni(background_,
                      global.getWinHeighY() - global.getWinZeroY() - backdrop->getContentSize().height);
}

void GameScene::initBackgroundAni(int background, float line) {
    // The animation shares the backdrop's ground, whatever the shape of the screen.
    backgroundAni_ = Node::create();
    backgroundAni_->setPosition({0, petBgLayer_->getPosition().y});
    addChild(backgroundAni_, farPetBgZ);
    animateBackdrop(*backgroundAni_, background, line);
}

void GameScene::exitBackgroundAni() {
    if (backgroundAni_)
        backgroundAni_->removeAllChildren();
}

void GameScene::addPauseButton() {
    const Point top{hudLayer_->getContentSize().width / 2, screenTop()};
    auto* back =
        addPicture(*hudLayer_, "stop_back.png",
                   {.at = top, .anchor = {0.5f, 1}, .z = hudItemZ, .tag = BattleNodeTag::pauseButton});
    back->setOpacity(0);
    const Size size = back->getContentSize();
    addPicture(*back, "new_stop.png",
               {.at = {size.width / 2, -10}, .anchor = {0.5f, 0}, .tag = pauseButtonTag});
    if (guidedFight_)
        return;
    const Point plateTop{size.width / 2, size.height};
    addPicture(*back, "mission_num.png", {.at = plateTop, .anchor = {0.5f, 1}, .tag = levelPlateTag});
    auto* number = GlyphLabel::create(std::to_string(levelId_), "stepnum.png", {17, 23});
    addPlaced(*back, number, {.at = plateTop, .anchor = {0.5f, 1}, .tag = levelNumberTag});
}

void GameScene::addAwardPanel() {
    const float left = Global::toIns()->getWinZeroX() * 0.5f;
    const float y = awardPanelMiddle();
    for (int i = 0; i < awardSlotCount; ++i) {
        auto* slot = Sprite::createWithSpriteFrameName("gameAwardBg.png");
        const float width = slot->getContentSize().width;
        const Point at{left + width / 2 + static_cast<float>(i) * (width + 2), y};
        addPlaced(
            *hudLayer_, slot,
            {.at = at, .anchor = {0.45f, 0.5f}, .z = awardPanelZ, .tag = BattleNodeTag::firstAward + i});
        slot->setOpacity(0);
        awardSlots_.push_back(slot);
    }
}

void GameScene::addHeadIcons(Side side) {
    Team& team = teamOf(side);
    const Global& global = *Global::toIns();
    const bool hero = side == Side::Hero;
    const float edge = global.getWinZeroX() * 0.5f;
    const float right = hudLayer_->getContentSize().width - edge;
    for (std::size_t i = 0; i < team.pets.size(); ++i) {
        auto* head = make<HeadIcon>(team.pets[i]->getHeadicon());
        const float width = head->restingSize().width;
        const float offset = width / 2 + width * static_cast<float>(i);
        head->hangAbove({hero ? edge + offset : right - offset, screenTop()});
        if (i == 0) {
            // Enlarged, the outermost icon keeps its outer edge where it rests, inside the screen.
            const float inward = width / 2 / HeadIcon::currentSize().width;
            head->setGrowthAnchor(hero ? inward : 1 - inward);
        }
        const int firstTag = hero ? BattleNodeTag::firstHeroHead : BattleNodeTag::firstMonsterHead;
        hudLayer_->addChild(head, HeadIcon::restingZ, firstTag + static_cast<int>(i));
        team.heads.push_back(head);
    }
}

void GameScene::placeEnergyLabel() {
    if (!energyLabel_ || !currentHero_)
        return;
    const Point at = currentHero_->getFightPos();
    energyLabel_->setPosition(at + Point{0, currentHero_->getArmatureSize().height / 2 + energyLabelRise});
}

void GameScene::showHeadIconAni() {
    for (const Side side : {Side::Hero, Side::Monster}) {
        float wait = side == Side::Hero ? 0.5f : 0.7f;
        const auto& heads = teamOf(side).heads;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            wait += static_cast<float>(i) * 0.1f;
            heads[i]->slideIn(wait);
        }
    }
}

void GameScene::switchCurrHeadIcon(Side side) {
    const Team& team = teamOf(side);
    const auto count = std::ssize(team.heads);
    if (count < 2 || team.index >= count)
        return;
    if (team.index > 0)
        team.heads[static_cast<std::size_t>(team.index - 1)]->setCurrent(false);
    team.heads[static_cast<std::size_t>(team.index)]->setCurrent(true);
}

void GameScene::dimPets() {
    // A skill that follows at once keeps the shade that the previous one was about to lift.
    stopActionByTag(unmaskActionTag);
    if (!getChildByTag(BattleNodeTag::petMask))
        addChild(MaskPetLayer::create(), petMaskZ, BattleNodeTag::petMask);
    if (spotlight_ == Spotlight::Off)
        spotlight_ = Spotlight::Dimmed;
}

void GameScene::closeUp(float wait) {
    if (spotlight_ == Spotlight::CloseUp)
        return;
    spotlight_ = Spotlight::CloseUp;
    stopActionByTag(closeUpActionTag);
    runAction(sequence(delay(wait), together(scaleTo(closeUpDuration, closeUpScale),
                                             moveTo(closeUpDuration, scenePos_ + closeUpShift))),
              closeUpActionTag);
}

void GameScene::liftCloseUp(float wait, float duration) {
    spotlight_ = Spotlight::Off;
    // Whatever the zoom was doing, the page goes back to where it was built.
    stopActionByTag(closeUpActionTag);
    stopActionByTag(unmaskActionTag);
    const auto unmask = [this] { removeChildByTag(BattleNodeTag::petMask); };
    if (wait > 0)
        runAction(sequence(delay(wait), call(unmask)), unmaskActionTag);
    else
        unmask();
    runAction(sequence(delay(wait), together(scaleTo(duration, 1), moveTo(duration, scenePos_))),
              closeUpActionTag);
}

} // namespace tilewander

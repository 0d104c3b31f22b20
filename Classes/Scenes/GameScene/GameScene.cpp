/*
 * Builds the battle page, walks it through its start, and takes it down. The constructor registers
 * the event handlers and sets up props, board, fighters and skills; a timer then starts the
 * board's entrance. candyEnterAniCallback chooses what follows the entrance, showStartGameAni
 * plays the opening, and startGameCallback hands the board to the player and lets the tutorial
 * speak. onExit stops the page and its fighters, while the destructor releases the cached art.
 */
#include "Scenes/GameScene/GameScene.h"

#include "Core/Event.h"
#include "Core/Global.h"
#include "Core/HonorModel.h"
#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Widgets/Effect.h"
#include "engine/action/Actions.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/base/Chance.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"

namespace tilewander {
namespace {

/// The scene's own touches come after every page, popup and mask, and reach the layers below as well.
constexpr int sceneTouchPriority = 1;
constexpr int entranceStyles = 6;
constexpr float startDelay = 1.0f;
constexpr float blastSoundGap = 0.1f;

constexpr int openingZ = 100;
constexpr int openingShadeZ = 99;
constexpr float openingSpeed = 1.5f;
constexpr int openingShade = 128;

/// The opening's armature, and the pre-fight dialogue's bubbles, which the scene holds for the battle.
constexpr std::string_view openingFile = "kaizhan.ExportJson";
constexpr std::string_view dialogueFile = "zhanqianduibai.ExportJson";

void holdArmatures() {
    auto& armatures = ArmatureCache::instance();
    armatures.addFile("kaizhan.png", "kaizhan.plist", openingFile);
    armatures.addFile("kaizhan0.png", "kaizhan0.plist", openingFile);
    armatures.addFile("zhanqianduibai0.png", "zhanqianduibai0.plist", dialogueFile);
}

} // namespace

Scene* GameScene::scene(const GAME_DATAS& level) {
    auto* scene = Scene::create();
    auto* page = GameScene::create(level);
    page->setTag(BattleNodeTag::page);
    scene->addChild(page);
    return scene;
}

GameScene::GameScene(const GAME_DATAS& level)
    : PageBase(PageTag::Battle), mapData_(level.mapData), levelId_(level.levelId),
      background_(level.background), heroIds_(level.vHeroIndex), guidedFight_(level.levelId == guidedLevelId),
      scenePos_(getPosition()), enterStyle_(chance::roll(entranceStyles) + 1) {
    setTouchPriority(sceneTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    observe();
    holdArmatures();

    Global::toIns()->setIsFighting(true);
    initProps();
    initCandy();
    initPet();
    // Dereferences both current fighters, so they must be in place before this call.
    initSkill();
    initPetPrologue();
    initDrop();
    if (!guidedFight_) {
        auto& honours = *HonorModel::getInstance();
        honours.setPveCount(honours.getPveCount() + 1);
    }
    scheduleOnce(&GameScene::startGame, startDelay);
}

GameScene::~GameScene() {
    ArmatureCache::instance().removeFile(openingFile);
    ArmatureCache::instance().removeFile(dialogueFile);
    // The sweeps drop what nothing uses any longer, so they follow the release of the two armature
    // files.
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
}

void GameScene::observe() {
    // The new pet's popup is the page's own answer to "refreshPieceProBar".
    Event::add(this, &GameScene::petAppear, Event::petAppear);
    Event::add(this, &GameScene::doFightGuidanceAction, Event::fightGuidanceAction);
    Event::add(this, &GameScene::openFailLayer, Event::openBattleFailLayer);
    Event::add(this, &GameScene::reliveEvent, Event::relive);
    Event::add(this, &GameScene::payReliveSuccess, Event::relivePaySuccess);
    Event::add(this, &GameScene::payProp, Event::propPaySuccess);
}

void GameScene::onExit() {
    Global::toIns()->setIsFighting(false);
    stopAllActions();
    // Either pointer may be null here, since initPetData returns before setting them when one side
    // has no fighters.
    for (Pet* fighter : {currentHero_, currentMonster_}) {
        if (fighter)
            fighter->exit();
    }
    exitBackgroundAni();
    PageBase::onExit();
}

void GameScene::removeAllMask() {
    removeChildByTag(BattleNodeTag::petMask);
    removeChildByTag(BattleNodeTag::boardMask);
}

void GameScene::openBoard() {
    touchEnabled_ = true;
    swipeEnabled_ = true;
    scheduleUpdate();
}

// The start: the board enters, then the pets, then the opening; the player moves after it.

void GameScene::startGame() {
    showGridBgAni();
}

// The guided fight is tested first, so there the tutorial decides what comes next even during a
// revive. At step 0 doFightGuidanceAction posts petAppear itself while the hero is still hidden. A
// revive in an ordinary fight goes to reliveHeroCallback1 instead of posting petAppear.
void GameScene::candyEnterAniCallback() {
    if (guidedFight_)
        Event::post(Event::fightGuidanceAction);
    else if (reviving_)
        reliveHeroCallback1();
    else
        Event::post(Event::petAppear);
    showFlashAni();
}

void GameScene::showStartGameAni() {
    auto& global = *Global::toIns();
    const Point visibleOrigin = Global::designOriginPos();
    const Size visible = Global::designVisibleSize();
    // Centres the opening in the strip of height getPetBgHei at the top of the visible area: with
    // an origin of 0, 960 visible and a strip of 300, y is 960 - 150 = 810.
    const Point at{getContentSize().width / 2, visibleOrigin.y + visible.height - global.getPetBgHei() / 2};

    auto* shade = ColorLayer::create(Color{0, 0, 0, openingShade});
    addChild(shade, openingShadeZ);
    // The fade takes no time, so the shade holds for one second and then vanishes at once, however
    // long the opening plays.
    shade->runAction(sequence(delay(1), fadeTo(0, 0), removeSelf()));

    Effect("kaizhan", *this, openingZ)
        .anchor(centred)
        .at(at)
        .speed(openingSpeed)
        .playOut("kaizhan")
        .onFrame("1", [] { playSound("BATTLE"); })
        .then([this] { startGameCallback(); });
}

// Runs after the opening and also from resumeGuidedFight. In the guided fight the last two checks
// wait until guidance point 1 is finished; after that, or in an ordinary fight, a false answer for
// point 0 skips the level's own start point.
void GameScene::startGameCallback() {
    initBeginningSkill();
    openBoard();
    noteCandy();

    auto& guidance = *GuidanceHelper::sharedGuidanceHelper();
    if (guidedFight_ && !guidance.checkFinishedGuidancePoint(1))
        return;
    if (guidance.checkGuidancePoint(0, this))
        guidance.checkGameStartGuidancePoint(levelId_, this);
}

// One flag serves every key, so a different sound that follows too soon is dropped as well. Of
// blasts at 0, 0.05 and 0.3 seconds, the first and third are heard. A dropped request does not
// restart the timer, so it does not lengthen the gap.
void GameScene::playBlastMusicEffect(std::string_view key) {
    if (blastSoundPlayed_)
        return;
    playSound(key);
    blastSoundPlayed_ = true;
    scheduleOnce(&GameScene::reSetBlastMusicEffect, blastSoundGap);
}

} // namespace tilewander

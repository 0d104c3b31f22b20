/*
 * Plays out the scripted first fight as the tutorial advances. doFightGuidanceAction looks up the
 * current guidance step and does what it calls for: a new board, the next hero, the monster's
 * skill, the witch's return, the end of the fight, the way out or the next guide. The witch's
 * return is a chain of animations that ends in reviveEventNvWu, which hands control back to the
 * guidance. Steps that are not listed do nothing.
 */
#include "Scenes/GameScene/GameScene.h"

#include "Core/Event.h"
#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Scenes/LoadingScene.h"
#include "Widgets/Effect.h"
#include "engine/action/Actions.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

// The tutorial's steps that the first fight acts on.
namespace Step {
constexpr int none = 0;
constexpr int secondBoard = 6;
constexpr int thirdBoard = 10;
constexpr int fourthBoard = 15;
constexpr int secondHero = 7;
constexpr int thirdHero = 11;
constexpr int fourthHero = 16;
constexpr int monsterSkill = 13;
constexpr int witchRises = 18;
constexpr int leave = 19;
constexpr int fightEnds = 29;
} // namespace Step

/// The steps at which the fight only puts up the step that is due.
constexpr std::array shownSteps{28, 60, 83, 98, 103, 113};

constexpr int firstGuideline = 1;
constexpr int witchSparkZ = 6;
constexpr float witchFade = 1.5f;
/// The witch flies off when her spell has gone round this many times.
constexpr int witchSpellLoops = 6;

/// Counted over the whole run of the game.
int witchLoopCount = 0;

// Called for the three board steps, so step 10 gives map 9003 and the 0 is not reached from
// doFightGuidanceAction.
int boardOfStep(int step) {
    switch (step) {
    case Step::secondBoard: return 9002;
    case Step::thirdBoard: return 9003;
    case Step::fourthBoard: return 9004;
    default: return 0;
    }
}

} // namespace

void GameScene::doFightGuidanceAction() {
    auto& guidance = *GuidanceHelper::sharedGuidanceHelper();
    const int step = guidance.getCurrGuidanceId();
    switch (step) {
    case Step::none:
        // The pets enter once, when the first board has come in.
        if (!currentHero_->isVisible())
            Event::post(Event::petAppear);
        return;
    case Step::secondBoard:
    case Step::thirdBoard:
    case Step::fourthBoard:
        // This removes the old board and reads the new map, so it has to come before initCandy,
        // which builds from that map.
        loadBoard(boardOfStep(step));
        initCandy();
        showGridBgAni();
        return;
    case Step::secondHero:
    case Step::thirdHero:
    case Step::fourthHero:
        // Relies on the fallen hero having been counted in heroes_.index already; otherwise
        // nextHeroData changes nothing and heroAppear runs for the same hero.
        nextHeroData();
        heroAppear();
        return;
    case Step::monsterSkill: currentMonster_->active_attack(); return;
    case Step::witchRises: reviceNvWu(); return;
    case Step::leave: LoadingScene::travel(SceneId::Main, SceneId::Battle); return;
    case Step::fightEnds: currentMonster_->skill().GameResult(true); return;
    default: break;
    }
    if (std::ranges::find(shownSteps, step) != shownSteps.end())
        guidance.checkGuidancePoint(0, this);
}

void GameScene::resumeGuidedFight() {
    GuidanceHelper::sharedGuidanceHelper()->checkGuidancePoint(firstGuideline, this);
    startGameCallback();
}

void GameScene::reviceNvWu() {
    if (!guidedFight_ || !currentMonster_->isWitch())
        return;
    Pet& witch = *currentMonster_;
    witch.setVisible(true);
    witch.perform("fuhuo").then([this, &witch] {
        witch.perform("shifa").then([this, &witch] {
            Armature& figure = *witch.getArmature();
            figure.setMovementHandler([this](Armature&, MovementEvent event, const std::string& movement) {
                if (event == MovementEvent::LoopComplete && movement == "fashugongji")
                    reviveEventNvWu(witchLoopCount++);
            });
            // The movement loops without end and the fade alters the figure's opacity alone, so it
            // is the loop count that finishes the scene. The handler is set before play so that
            // the first loop is counted too.
            figure.play("fashugongji", Armature::Loop::Forever);
            figure.runAction(fadeTo(witchFade, 0));
            addBurst("nwchuchang.plist", *fightLayer_, witch.getFightPos(), witchSparkZ);
            playSound("NVWU_FLY");
        });
    });
}

void GameScene::reviveEventNvWu(int loopsBefore) {
    // The handler passes the count as it was before the loop was added: counting from zero, the
    // first finished loop passes 0 and the sixth passes 5, which is the one that goes on from
    // here.
    if (loopsBefore != witchSpellLoops - 1)
        return;
    Armature& figure = *currentMonster_->getArmature();
    figure.stopAllActions();
    figure.setMovementHandler(nullptr);
    figure.removeFromParent();
    GuidanceHelper::sharedGuidanceHelper()->checkGuidancePoint(0, this);
}

} // namespace tilewander

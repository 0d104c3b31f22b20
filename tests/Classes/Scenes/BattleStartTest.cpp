/*
 * Checks the opening of a battle: when it is counted, what it posts once the board has come in,
 * and when the board and the pause button begin to answer touches. The fixture reads the profile
 * and loads the battle's sprite sheets before a scene is made. Each test then calls start, which
 * shows the scene, and advances the game's time by hand.
 */
#include "Classes/OnAPage.h"
#include "Core/Global.h"
#include "Core/HonorModel.h"
#include "Rules/Moves.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "Scenes/Popup/GamePauseLayer.h"
#include "config/PveConfig.h"
#include "engine/render/SpriteFrameCache.h"

namespace tilewander {
namespace {

/// The first level's battle, straight from its map.
class ABattle : public testing::Test {
protected:
    ABattle() {
        profile.readData();
        for (const auto sheet : battleSheets)
            SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName(sheet));
    }

    GameScene& start(int levelId = 1) {
        // The map and the opponents stay those of level 1 whatever the id, so the scripted first
        // fight differs from an ordinary one here only in its levelId.
        const auto* record = PveConfig::getByTag(1);
        GAME_DATAS level{.levelId = levelId, .background = record->map, .vHeroIndex = {1, 2}};
        level.vMonsterIndex = record->monsters;
        level.mapData.readMap(1);
        return *game.show(GameScene::create(level));
    }

    /// Swipes the board's first move, and tells whether the board took it.
    bool tryAMove(GameScene& scene) {
        const auto moves = rules::allMoves(scene.snapshot());
        if (moves.empty())
            throw std::runtime_error("the board has no move");
        const rules::Board before = scene.snapshot();
        game.swipe(scene.cellWorldPosition(moves.front().from), scene.cellWorldPosition(moves.front().to));
        game.run(0.1f);
        const rules::Board after = scene.snapshot();
        // A swipe that was taken shows after 0.1 seconds as a missing, moving or changed piece in
        // one of its two cells. A refused one leaves both pieces at rest with their old types.
        for (const int cell : {moves.front().from, moves.front().to}) {
            if (!after[cell].piece || after[cell].piece->moving ||
                after[cell].piece->type != before[cell].piece->type)
                return true;
        }
        return false;
    }

    playtest::Driver game{{.launch = false}};
    UserData& profile = *UserData::getInstance();
};

TEST_F(ABattle, CountsItselfAndCallsThePetsOnceTheBoardHasEntered) {
    // The count lives in a shared model, so the test compares it with its value before the start
    // instead of a fixed number.
    const int fought = HonorModel::getInstance()->getPveCount();
    const Posts pets(Event::petAppear);
    const Posts guidance(Event::fightGuidanceAction);
    start();
    EXPECT_EQ(HonorModel::getInstance()->getPveCount(), fought + 1);
    game.run(1.1f);
    EXPECT_EQ(pets.count(), 0) << "the board is still coming in";
    game.run(2.5f);
    EXPECT_EQ(pets.count(), 1);
    EXPECT_EQ(guidance.count(), 0);
}

TEST_F(ABattle, OfTheScriptedFirstFightIsNotCountedAndHandsItsStartToTheTutorial) {
    const int fought = HonorModel::getInstance()->getPveCount();
    const Posts guidance(Event::fightGuidanceAction);
    start(guidedLevelId);
    // The same 3.6 seconds as 1.1 and 2.5 in the test above, by which time an ordinary battle has
    // called its pets.
    game.run(3.6f);
    EXPECT_EQ(HonorModel::getInstance()->getPveCount(), fought);
    EXPECT_EQ(guidance.count(), 1);
}

TEST_F(ABattle, TakesNoMoveBeforeItsOpeningNorASwipeWhenTheTutorialAllowsOnlyTaps) {
    GameScene& scene = start();
    game.run(3);
    EXPECT_FALSE(tryAMove(scene)) << "before the opening";
    ASSERT_TRUE(game.runUntil([&] { return scene.awaitsMove(); }));

    // The limit is set while the board awaits a move, so the refusal comes from the limit and not
    // from the opening. The swipe that succeeds under Any confirms it.
    Event::post(Event::changeAcceptAction, AcceptAction::Tap);
    EXPECT_FALSE(tryAMove(scene));
    Event::post(Event::changeAcceptAction, AcceptAction::Any);
    EXPECT_TRUE(tryAMove(scene));
}

TEST_F(ABattle, PausesFromItsButtonOnceThePlayerMayMove) {
    GameScene& scene = start();
    const Node* pause = game.findByTag(BattleNodeTag::pauseButton)->getChildByTag(1);
    game.run(2);
    game.tap(pause);
    game.run(0.5f);
    EXPECT_EQ(game.tryFind<GamePauseLayer>(), nullptr) << "the board is not the player's yet";

    ASSERT_TRUE(game.runUntil([&] { return scene.awaitsMove(); }));
    game.tap(pause);
    game.run(0.5f);
    EXPECT_NE(game.tryFind<GamePauseLayer>(), nullptr);
}

} // namespace
} // namespace tilewander

/*
 * Drives a battle to its ends and checks what each leaves behind: a paid revive, a refused one, a
 * win with its stars, and zooms that are cut short. The fixture starts level 13 on the board of
 * level 2 and waits until the player may move. The outcome tests then deal damage straight through
 * currentBloodBar instead of playing matches, and run the game until a dialog or result turns up.
 * The staging test shares the fixture under a second suite name.
 */
#include "Classes/Scenes/Battles.h"
#include "Classes/Scenes/WithoutAMap.h"
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Objects/Pet.h"
#include "Rules/Prices.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "Scenes/Popup/GameResultLayer.h"
#include "Widgets/Layering.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"
#include "support/FaultLog.h"

#include <gtest/gtest.h>

namespace tilewander {
namespace {

/// A level that the tutorial leaves alone, whose map file has gone after the fight began: the battle has only
/// the board that it was given.
class AnOutcome : public testing::Test {
protected:
    static constexpr int level = 13;
    static constexpr int boardOfAnotherLevel = 2;

    AnOutcome() {
        UserData::getInstance()->readData();
        GAME_DATAS record{.levelId = level, .vHeroIndex = {firstPetId}};
        if (const PveConfig* config = PveConfig::getByTag(level)) {
            record.background = config->map;
            record.vMonsterIndex = config->monsters;
        }
        record.mapData.readMap(boardOfAnotherLevel);
        // Kept so that the board rebuilt after a revive can be measured against the one handed
        // over here.
        board = record.mapData;
        fight = showBattle(game, record);
        game.waitUntil([this] { return fight->awaitsMove(); }, 60);
    }

    Pet& hero() const { return fight->fighter(Side::Hero); }

    void strike(Side side) {
        Pet& victim = fight->fighter(side);
        // Ten times the full life, so one blow is meant to be enough whatever life is left.
        fight->currentBloodBar(side, victim.getTotalBloodNum() * 10, false, SkillId::None);
    }

    int piecesOnBoard() const {
        int pieces = 0;
        for (int cell = 0; cell < fight->getGrid().size(); ++cell)
            pieces += fight->candyAt(cell) ? 1 : 0;
        return pieces;
    }

    // Must stay above `game`: members are initialised in the order of their declaration, and the
    // driver is given data.path().
    DataWithoutMap data{level};
    playtest::Driver game{{.launch = false, .data = data.path()}};
    ReadCandyMap board;
    GameScene* fight = nullptr;
};

TEST_F(AnOutcome, PaidReviveRebuildsTheBoardInHandAndBringsTheLastHeroBackWithTheCoinGift) {
    UserData& profile = *UserData::getInstance();
    const int coins = profile.getCoin();
    strike(Side::Hero);
    game.waitUntil([&] { return game.tryFindByTag(BattleNodeTag::reviveDialog) != nullptr; });
    EXPECT_FALSE(game.tryFindByTag(PopupTag::battleResult)) << "the offer comes before the defeat";
    game.run(0.6f);

    // Both expectations stand before the tap, because it is the revive that looks for the map of
    // level 13.
    const ExpectFault missing("level13.map is missing");
    const ExpectFault rereading("could not be read again");
    game.tap("Button_14");
    game.waitUntil([this] { return !hero().isDead() && fight->awaitsMove(); }, 60);

    EXPECT_EQ(hero().getCurrentBloodNum(), hero().getTotalBloodNum());
    EXPECT_TRUE(hero().isVisible());
    EXPECT_EQ(fight->getGrid().rows, board.mapRow);
    EXPECT_EQ(fight->getGrid().cols, board.mapCol);
    EXPECT_GT(piecesOnBoard(), 0);
    EXPECT_FALSE(game.tryFindByTag(PopupTag::battleResult));
    // Counted from the balance before the defeat, so a price taken in coins or a gift paid twice
    // would show here.
    EXPECT_EQ(profile.getCoin(), coins + rules::coinPackSize(profile.getPetsMaxLevel()));

    // The fight goes on: a second defeat is offered the revive again, and declining it is the defeat.
    strike(Side::Hero);
    game.waitUntil([&] { return game.tryFindByTag(BattleNodeTag::reviveDialog) != nullptr; });
    game.run(0.6f);
    game.tap("closeBtn");
    EXPECT_NO_THROW(game.waitFor<GameResultLayer>());
}

TEST_F(AnOutcome, WinReachesItsResultWithTheStarsOfTheLifeLeft) {
    // A newest level after whose win the tutorial may take the floor.
    UserData::getInstance()->setCustomTag(21);
    // Eight tenths of the full life: of 100, a blow of 80. The stars expected are worked out from
    // the life really left, and must be under three so that a full score cannot pass unnoticed.
    fight->currentBloodBar(Side::Hero, hero().getTotalBloodNum() * 8 / 10, false, SkillId::None);
    const int stars = rules::starsFor(hero().getCurrentBloodNum(), hero().getTotalBloodNum());
    ASSERT_LT(stars, 3);
    game.waitUntil(
        [&] {
            // The fighter is looked up afresh at each poll, so another monster stepping in would
            // be struck too.
            if (!fight->fighter(Side::Monster).isDead())
                strike(Side::Monster);
            return game.tryFindByTag(PopupTag::battleResult) != nullptr;
        },
        60);
    EXPECT_EQ(PveConfig::getByTag(level)->getStar(), stars);
}

using TheStaging = AnOutcome;

TEST_F(TheStaging, PutsThePageBackWhereItWasHoweverTheCloseUpsCame) {
    const Point home = fight->getPosition();
    // Two bolts zoom in, and the skill ends while the second is on its way; then a zoom is called off.
    fight->dimPets();
    fight->closeUp(0);
    game.run(0.3f);
    fight->closeUp(0.4f);
    // No frame runs between these calls, so the lift meets a zoom of 0.4 s that has not yet
    // advanced.
    fight->liftCloseUp();
    fight->closeUp(0.5f);
    fight->liftCloseUp(0.1f);
    // Longer than the 0.4, 0.5 and 0.1 s asked for above put together, so a leftover action would
    // have had time to shift the page.
    game.run(2);
    EXPECT_EQ(fight->getScale(), 1);
    EXPECT_EQ(fight->getPosition(), home);
    EXPECT_FALSE(fight->getChildByTag(BattleNodeTag::petMask));
}

} // namespace
} // namespace tilewander

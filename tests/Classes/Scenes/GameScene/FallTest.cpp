/*
 * Builds a three by five board by hand, lets it settle around a hole that no piece can fall into,
 * then breaks the ice above the hole and checks that the freed piece drops. The fixture fills the
 * map layers, loads the art and shows the scene; the test then drives it through taps alone.
 */
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Objects/PropsBar.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace tilewander {
namespace {

/// A board that nothing refills, with a cell that no piece can reach: below an iced piece, between
/// stones. One move lines up the twos of the bottom row.
///
///      0  1  2  3  4        S 1i S 4 5
///      5  6  7  8  9        3  .  6 1 4
///     10 11 12 13 14        2  2  3 2 6
class AShutInCell : public testing::Test {
protected:
    static constexpr int rows = 3;
    static constexpr int cols = 5;
    static constexpr int iced = 1;
    // Index is row times five plus column: 6 is row 1, column 1, straight below the iced cell 1.
    // The stones on 0 and 2 close the diagonal ways in.
    static constexpr int shutIn = 6;
    static constexpr int stone = 9;
    static constexpr int iceCode = 1;

    AShutInCell() {
        auto& profile = *UserData::getInstance();
        profile.readData();
        profile.setCustomTag(lastLevelId);
        // The test spends this one hammer on the ice.
        PropConfig::getByTag(ItemId::Hammer)->setItemNum(1);
        for (const auto sheet : battleSheets)
            SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName(sheet));

        const auto* record = PveConfig::getByTag(1);
        GAME_DATAS level{.levelId = 1,
                         .background = record->map,
                         .vHeroIndex = {firstPetId},
                         .vMonsterIndex = record->monsters};
        level.mapData = {
            .stepNumber = 0, .mapRow = rows, .mapCol = cols, .gridWidth = cols, .gridHeight = rows};
        level.mapData.layer1.assign(rows * cols, 1);
        level.mapData.layer2.assign(rows * cols, 0);
        // The 0 at index 6 is the hole. Exchanging cells 12 and 13 puts twos on 10, 11 and 12, so
        // the board has a move and needs no reshuffle.
        level.mapData.layer3 = {stone, 1, stone, 4, 5, 3, 0, 6, 1, 4, 2, 2, 3, 2, 6};
        level.mapData.layer4.assign(rows * cols, 0);
        level.mapData.layer4[iced] = iceCode;
        // The list of armatures depends on the fighters in the level, so those must be set before
        // this.
        for (const std::string& file : battleArmatures(level))
            ArmatureCache::instance().addFile(file);
        board = game.show(GameScene::create(level));
    }

    playtest::Driver game{{.launch = false}};
    GameScene* board = nullptr;
};

TEST_F(AShutInCell, LetsTheBoardRestAndFillsOnceTheIceIsGone) {
    // The board would never come to rest if the shut-in cell counted against it.
    ASSERT_TRUE(game.runUntil([this] { return board->awaitsMove(); }, 60));
    EXPECT_EQ(board->candyAt(shutIn), nullptr);

    // Kept from before the blow, so that the check below can tell this very piece from a new one
    // of the same colour.
    Candy* piece = board->candyAt(iced);
    // The prop is picked first; the next tap chooses its target.
    game.tap(board->getPropsBar()->slot(*PropsBar::slotOf(ItemId::Hammer)));
    game.tap(piece);
    ASSERT_TRUE(game.runUntil([this] { return board->awaitsMove(); }, 10));
    EXPECT_EQ(board->candyAt(shutIn), piece) << "the hammer breaks the ice, and the piece drops";
    // Nothing refills the board, so the cell that the piece left stays empty.
    EXPECT_EQ(board->candyAt(iced), nullptr);
}

} // namespace
} // namespace tilewander

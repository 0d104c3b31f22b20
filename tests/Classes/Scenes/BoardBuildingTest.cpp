/*
 * Builds battles on hand-written maps and checks the boards that come out: what each map code
 * turns into, where the cells lie on screen, and that the entrance leaves each piece visible and
 * at its size. The fixture takes opponents and background from the first level's record and
 * replaces the map's layers with those of the test. Tests read the result in two ways, through the
 * scene's snapshot for the rules' view of a cell and through candyAt for the piece on show. Cells
 * are numbered row by row from the upper left.
 */
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "config/PveConfig.h"
#include "engine/base/Chance.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace tilewander {
namespace {

using rules::down;
using rules::left;
using rules::right;
using rules::up;

/// A battle of the first level, fought on a board of our own.
class ABoardFromItsMap : public testing::Test {
protected:
    ABoardFromItsMap() {
        UserData::getInstance()->readData();
        for (const auto sheet : battleSheets)
            SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName(sheet));
    }

    /// Layers are given row by row.
    GameScene& build(int rows, int cols, std::vector<int> cells, std::vector<int> pieces,
                     std::vector<int> obstacles) {
        const auto* record = PveConfig::getByTag(1);
        GAME_DATAS level{
            .levelId = 1, .background = record->map, .vHeroIndex = {1}, .vMonsterIndex = record->monsters};
        level.mapData = {
            .stepNumber = 0, .mapRow = rows, .mapCol = cols, .gridWidth = cols, .gridHeight = rows};
        level.mapData.layer1 = std::move(cells);
        // No test here varies the second layer, so it gets a zero for each cell. It takes its
        // length from the first layer, which therefore has to be moved in before this line.
        level.mapData.layer2.assign(level.mapData.layer1.size(), 0);
        level.mapData.layer3 = std::move(pieces);
        level.mapData.layer4 = std::move(obstacles);
        return *game.show(GameScene::create(level));
    }

    playtest::Driver game{{.launch = false}};
};

TEST_F(ABoardFromItsMap, MakesWhatEachCodeOfEachLayerSays) {
    // clang-format off
    GameScene& scene = build(4, 4,
        {1, 1, 1, 1,
         1, 1, 1, 1,
         1, 1, 0, 1,
         1, 1, 1, 1},
        {3,  7,  8, 9,
         10, 18, 1, 2,
         4,  5,  6, 1,
         0,  2,  3, 4},
        {1, 5,  0, 0,
         0, 0,  2, 11,
         9, 10, 7, 3,
         0, 4,  6, 8});
    // clang-format on
    const rules::Board board = scene.snapshot();
    // An empty cell reads as Spent, so that a missing piece fails the comparison instead of being
    // dereferenced.
    const auto typeAt = [&](int cell) {
        return board[cell].piece ? board[cell].piece->type : CandyType::Spent;
    };
    // Unlike typeAt this needs a piece in the cell, so it is called only for cells whose piece
    // code is not 0.
    const auto flagAt = [&](int cell) { return board[cell].piece->flag; };

    EXPECT_EQ(typeAt(0), CandyType{3});
    EXPECT_TRUE(board[0].ice);
    EXPECT_EQ(typeAt(1), CandyType::ColourBomb);
    EXPECT_EQ(flagAt(1), CandyFlag::ColourBomb);
    EXPECT_TRUE(board[1].web);
    EXPECT_EQ(typeAt(2), CandyType::Virus);
    EXPECT_EQ(typeAt(3), CandyType::Stone);

    // Awards are numbered in the order they are built: the loot of the pieces' layer, then the gifts.
    EXPECT_EQ(typeAt(4), CandyType::FirstJewel);
    EXPECT_EQ(scene.candyAt(4)->getLoot(), (PveRewardItem{ItemId::LargeDiamondJewel, 1}));
    EXPECT_EQ(scene.candyAt(4)->getBoardAwardIdx(), 0);
    EXPECT_EQ(typeAt(5), CandyType::Eggs);
    EXPECT_EQ(scene.candyAt(5)->getBoardAwardIdx(), 1);
    EXPECT_TRUE(scene.candyAt(6)->getGift());
    EXPECT_EQ(scene.candyAt(6)->getBoardAwardIdx(), 2);
    EXPECT_EQ(scene.candyAt(7)->getBoardAwardIdx(), Candy::noAward);

    EXPECT_EQ(flagAt(7), CandyFlag::Bomb);
    EXPECT_EQ(flagAt(8), CandyFlag::RowClear);
    EXPECT_EQ(flagAt(9), CandyFlag::ColumnClear);
    EXPECT_TRUE(board[10].hole);
    EXPECT_EQ(scene.candyAt(10), nullptr) << "a hole takes no piece, whatever the map says";
    // Cell 12 belongs to the board, but its piece code is 0, so it starts empty. Cell 10 has piece
    // code 6 and stays empty because its cell code is 0.
    EXPECT_FALSE(board[12].hole);
    EXPECT_EQ(scene.candyAt(12), nullptr);

    // A wall is seen from both cells it parts. Code 3 in cell 11 gives the wall below it, which is
    // also the one above cell 15, and code 4 in cell 13 gives the wall to its left, which is also
    // the one to the right of cell 12.
    const struct {
        int cell;
        rules::Step side;
    } walls[] = {{11, down}, {15, up}, {13, left}, {12, right}, {14, up}, {15, right}};
    for (const auto& [cell, side] : walls)
        EXPECT_TRUE(board.hasWall(cell, side)) << cell;
    EXPECT_FALSE(board.hasWall(11, left));
    EXPECT_FALSE(board.hasWall(0, right));
}

TEST_F(ABoardFromItsMap, FitsSquareCellsIntoTheBoardFromItsLowerLeft) {
    const struct {
        int rows, cols;
        float side;
    } cases[] = {{7, 7, 68}, {7, 6, 68}, {6, 7, 68}, {4, 4, 119}};
    // The expected sides share 476 units among the longer dimension: 476 / 7 is 68, also for 7 by
    // 6, and 476 / 4 is 119.
    for (const auto& [rows, cols, side] : cases) {
        const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
        GameScene& scene =
            build(rows, cols, std::vector(cells, 1), std::vector(cells, 1), std::vector(cells, 0));
        // What the smaller side leaves over stays empty, above the board or to its right.
        const auto along = [cell = side](int count) { return cell * (static_cast<float>(count) - 0.5f); };
        // With 7 rows and 6 columns of side 68, cell 0 has its centre at (34, 442) and the last
        // cell, 41, at (374, 34). The height counts from below, so the first row is the highest.
        EXPECT_EQ(scene.candyAt(0)->getPosition(), (Point{side / 2, along(rows)})) << rows << " by " << cols;
        EXPECT_EQ(scene.candyAt(rows * cols - 1)->getPosition(), (Point{along(cols), side / 2}))
            << rows << " by " << cols;
    }
}

TEST_F(ABoardFromItsMap, BringsEveryPieceToItsCellWhicheverTheEntrance) {
    // The seed draws the entrance; these draw each of the six at least once.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the scene is built, so that a failing entrance can be played again from
        // the seed in the message.
        chance::seed(seed);
        const std::size_t cells = 49;
        std::vector<int> pieces(cells);
        // A step to the right changes the code by 1 and a step down by 3, both modulo 6, so no two
        // neighbours are alike: the first row runs 1, 2, 3, 4, 5, 6, 1 and the second 4, 5, 6, 1,
        // 2, 3, 4.
        for (std::size_t cell = 0; cell < cells; ++cell)
            pieces[cell] = static_cast<int>((cell + cell / 7 * 2) % 6) + 1;
        std::vector<int> holes(cells, 1);
        // Both holes lie in the fourth column, so pieces of that column have gaps between them.
        // Cell 30 gets code 8, a virus, to take a piece that is no colour through the entrance
        // too.
        holes[24] = holes[10] = 0;
        pieces[30] = 8;
        GameScene& scene = build(7, 7, holes, pieces, std::vector(cells, 0));
        game.run(3.5f);
        for (int cell = 0; cell < 49; ++cell) {
            const Candy* piece = scene.candyAt(cell);
            if (cell == 24 || cell == 10) {
                EXPECT_EQ(piece, nullptr);
                continue;
            }
            ASSERT_NE(piece, nullptr) << "seed " << seed << ", cell " << cell;
            EXPECT_EQ(piece->getOpacity(), opaque) << "seed " << seed << ", cell " << cell;
            EXPECT_NEAR(piece->getScaleX(), piece->getOrigScale(), 0.1f)
                << "seed " << seed << ", cell " << cell;
        }
    }
}

} // namespace
} // namespace tilewander

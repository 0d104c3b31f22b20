#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Rules/Fight.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace tilewander {
namespace {

using ::testing::IsSupersetOf;
using ::testing::UnorderedElementsAreArray;

// The codes of a level map's layers.
constexpr int colourBombCode = 7;
constexpr int rowClearCode = 9;
constexpr int columnClearCode = 10;
constexpr int bombCode = 11;

/// A piece of the map: its colour, or the colour bomb, and what special the obstacle layer makes of it.
struct Special {
    int piece;
    int obstacle = 0;
};
constexpr Special rowClear{1, rowClearCode};
constexpr Special columnClear{2, columnClearCode};
constexpr Special bomb1{1, bombCode};
constexpr Special bomb2{2, bombCode};
constexpr Special colourBomb{colourBombCode};
constexpr Special plain1{1};

/// A board of three rows and five columns, with nothing to refill it and no colour more than twice besides
/// the two pieces that are exchanged, so that what goes is the exchange's doing and no cascade follows:
///
///      0  1  2  3  4        1 2 3 4 5
///      5  6  7  8  9        6 A B 1 2
///     10 11 12 13 14        3 4 5 6 -
class ExchangingSpecials : public testing::Test {
protected:
    static constexpr int rows = 3;
    static constexpr int cols = 5;
    static constexpr int first = 6;
    static constexpr int second = 7;

    ExchangingSpecials() {
        UserData::getInstance()->readData();
        for (const auto sheet : battleSheets)
            SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName(sheet));
    }

    GameScene& build(Special a, Special b, std::vector<int> pieces = {1, 2, 3, 4, 5, 6, 0, 0, 1, 2, 3, 4, 5, 6, 0}) {
        const auto* record = PveConfig::getByTag(1);
        GAME_DATAS level{
            .levelId = 1, .background = record->map, .vHeroIndex = {firstPetId}, .vMonsterIndex = record->monsters};
        level.mapData = {.stepNumber = 0, .mapRow = rows, .mapCol = cols, .gridWidth = cols, .gridHeight = rows};
        level.mapData.layer1 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
        level.mapData.layer2.assign(rows * cols, 0);
        pieces[first] = a.piece;
        pieces[second] = b.piece;
        level.mapData.layer3 = std::move(pieces);
        level.mapData.layer4.assign(rows * cols, 0);
        level.mapData.layer4[first] = a.obstacle;
        level.mapData.layer4[second] = b.obstacle;
        for (const std::string& file : battleArmatures(level))
            ArmatureCache::instance().addFile(file);
        scene = game.show(GameScene::create(level));
        game.waitUntil([this] { return scene->awaitsMove(); }, 60);
        for (int cell = 0; cell < rows * cols; ++cell) {
            if (Candy* piece = scene->candyAt(cell))
                before.emplace(cell, piece);
        }
        return *scene;
    }

    void exchange() { game.swipe(scene->cellWorldPosition(first), scene->cellWorldPosition(second)); }

    /// The cells whose pieces have left the board.
    std::vector<int> gone() const {
        std::vector<int> cells;
        for (const auto& [cell, piece] : before) {
            if (!piece->getParent())
                cells.push_back(cell);
        }
        return cells;
    }

    std::vector<int> everyCell() const {
        std::vector<int> cells;
        for (const auto& [cell, piece] : before)
            cells.push_back(cell);
        return cells;
    }

    playtest::Driver game{{.launch = false}};
    GameScene* scene = nullptr;
    std::map<int, Ref<Candy>> before;
};

TEST_F(ExchangingSpecials, EachPairClearsItsShapeAndEveryPieceCountsOnce) {
    const struct {
        const char* name;
        Special a, b;
        std::vector<int> cleared;
        bool exactly = true; ///< Else at least these: the lines that a colour bomb makes point at random.
    } pairs[] = {
        {"two lines clear a row and a column", rowClear, columnClear, {2, 5, 6, 7, 8, 9, 12}},
        {"a colour bomb and a plain piece clear that colour", colourBomb, plain1, {0, 6, 7, 8}},
        {"a colour bomb and a line set off that colour as lines", colourBomb, rowClear, {0, 5, 6, 7, 8, 9}, false},
        {"a colour bomb and a bomb set off that colour as bombs", colourBomb, bomb1, {0, 6, 7, 8}, false},
        {"a line and a bomb clear three rows and three columns", rowClear, bomb2, {}},
        {"two colour bombs clear the board", colourBomb, colourBomb, {}},
        {"two bombs clear the square around them", bomb1, bomb2, {}},
    };
    for (const auto& [name, a, b, cleared, exactly] : pairs) {
        SCOPED_TRACE(name);
        GameScene& board = build(a, b);
        exchange();
        game.waitUntil([&] { return board.isRoundRunning(); }, 30);
        const std::vector<int> expected = cleared.empty() ? everyCell() : cleared;
        if (exactly)
            EXPECT_THAT(gone(), UnorderedElementsAreArray(expected));
        else
            EXPECT_THAT(gone(), IsSupersetOf(expected));
        // Each piece that went gave its energy once, whatever reached it.
        const int energy = rules::pieceEnergy(Candy::unscored) * static_cast<int>(gone().size());
        EXPECT_EQ(board.getHeroHit(), rules::heroHit(board.damageBase(Side::Hero), energy));
        before.clear();
    }
}

TEST_F(ExchangingSpecials, AColourBombKeepsItselfWhenTheLinesColourHasNoPlainPiece) {
    // The row clear is the only piece of its colour.
    GameScene& board = build(colourBomb, rowClear, {6, 2, 3, 4, 5, 6, 0, 0, 3, 2, 3, 4, 5, 6, 0});
    exchange();
    game.run(1);
    EXPECT_TRUE(board.awaitsMove());
    EXPECT_EQ(board.getRound(), 0);
    EXPECT_THAT(gone(), ::testing::IsEmpty());
    EXPECT_EQ(board.candyAt(first)->getFlag(), CandyFlag::ColourBomb);
    EXPECT_EQ(board.candyAt(second)->getFlag(), CandyFlag::RowClear);
}

} // namespace
} // namespace tilewander

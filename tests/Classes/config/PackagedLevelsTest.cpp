#include "Classes/Scenes/Battles.h"
#include "Core/UserData.h"
#include "Rules/Falling.h"
#include "Rules/Match.h"
#include "Rules/Moves.h"
#include "Rules/Prices.h"
#include "config/MonsterConfig.h"
#include "config/PveConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace tilewander {
namespace {

constexpr int boardSide = 7;
// The result popup shows the coins and five items. Two drops come from the monsters; a board that places
// no loot makes one award piece, and one that places fewer than two gifts makes gifts up to two.
constexpr int placedLootAtMost = 1;
constexpr int placedGiftsAtMost = 2;
constexpr int giftCode = 2;

/// What a level's map lays out, the colours that the bake deals left aside.
auto designOf(const ReadCandyMap& map) {
    std::vector<int> pieces;
    std::ranges::transform(map.layer3, std::back_inserter(pieces),
                           [](int code) { return isColour(CandyType{code}) ? 0 : code; });
    return std::tuple{map.layer1, map.layer2, pieces, map.layer4};
}

/// Every board as the battle builds it from the packaged map, looked at with the rules that play it.
class PackagedLevels : public testing::Test {
protected:
    PackagedLevels() { UserData::getInstance()->readData(); }

    /// The board as dealt, before the entrance has let any piece settle.
    rules::Board dealt(int level) {
        GameScene* fight = showBattle(game, battleOfLevel(*PveConfig::getByTag(level)));
        rules::Board board = fight->snapshot();
        for (rules::Cell& cell : board.cells) {
            if (cell.piece)
                cell.piece->moving = false;
        }
        return board;
    }

    playtest::Driver game{{.launch = false}};
};

TEST_F(PackagedLevels, EveryBoardStartsStillWithAMoveAndRefillsEverywhere) {
    for (int level = 1; level <= lastLevelId; ++level) {
        SCOPED_TRACE(level);
        const rules::Board board = dealt(level);
        ASSERT_EQ(board.rows, boardSide);
        ASSERT_EQ(board.cols, boardSide);
        int loot = 0;
        for (int cell = 0; cell < board.size(); ++cell) {
            if (board[cell].hole)
                continue;
            ASSERT_TRUE(board[cell].piece) << "cell " << cell << " starts empty";
            EXPECT_FALSE(rules::startsMatch(*board[cell].piece) && rules::judgeMatch(board, cell))
                << "cell " << cell << " is in a run already";
            loot += isLoot(board[cell].piece->type);
        }
        EXPECT_FALSE(rules::allMoves(board).empty()) << "the first exchange does nothing";
        EXPECT_LE(loot, placedLootAtMost);

        // Once everything that can be cleared has gone, new pieces reach each cell.
        rules::Board bare = board;
        for (rules::Cell& cell : bare.cells) {
            cell.piece.reset();
            cell.ice = cell.web = false;
        }
        for (int cell = 0; cell < bare.size(); ++cell) {
            EXPECT_TRUE(bare[cell].hole || bare[cell].spawns || rules::canBeReached(bare, cell))
                << "nothing falls into cell " << cell;
        }
    }
}

TEST_F(PackagedLevels, EveryBoardIsADesignOfItsOwn) {
    std::map<decltype(designOf(ReadCandyMap())), int> designs;
    int withHoles = 0;
    for (int level = 1; level <= lastLevelId; ++level) {
        ReadCandyMap map;
        map.readMap(level);
        ASSERT_FALSE(map.isEmpty()) << level;
        EXPECT_LE(std::ranges::count(map.layer4, giftCode), placedGiftsAtMost) << level;
        withHoles += std::ranges::count(map.layer1, 0) > 0;
        const auto [same, fresh] = designs.try_emplace(designOf(map), level);
        EXPECT_TRUE(fresh) << "level " << level << " repeats level " << same->second;
    }
    EXPECT_GT(withHoles, lastLevelId / 2);
}

TEST_F(PackagedLevels, EveryFifthLevelEndsWithItsStrongestMonster) {
    for (int level = 1; level <= lastLevelId; ++level) {
        SCOPED_TRACE(level);
        const auto& monsters = PveConfig::getByTag(level)->monsters;
        const auto life = [](int monster) { return MonsterConfig::getByTag(monster)->hp; };
        const int last = life(monsters.back());
        const bool strongestLast = std::ranges::all_of(monsters.begin(), monsters.end() - 1,
                                                       [&](int monster) { return life(monster) < last; });
        EXPECT_TRUE(!rules::isBossLevel(level) || strongestLast);
    }
}

} // namespace
} // namespace tilewander

#pragma once

#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <map>

namespace tilewander {

/// A battle of the first level on a board of three rows and five columns that nothing refills, ready for
/// the player's move. No colour is on it more than twice besides the two pieces that the tests exchange,
/// so that what goes is the exchange's doing and no cascade follows:
///
///      0  1  2  3  4        1 2 3 4 5
///      5  6  7  8  9        6 A B 1 2
///     10 11 12 13 14        3 4 5 6 -
class SmallBoard : public testing::Test {
protected:
    static constexpr int rows = 3;
    static constexpr int cols = 5;
    static constexpr int first = 6;
    static constexpr int second = 7;

    // The codes of a level map's layers.
    static constexpr int colourBombCode = 7;
    static constexpr int virusCode = 8;
    static constexpr int stoneCode = 9;
    static constexpr int iceCode = 1;
    static constexpr int webCode = 5;
    static constexpr int boardOnLeftCode = 4;
    static constexpr int rowClearCode = 9;
    static constexpr int columnClearCode = 10;
    static constexpr int bombCode = 11;

    /// What the layers of pieces and of obstacles hold in one cell.
    struct Cell {
        int piece;
        int obstacle = 0;
    };

    SmallBoard() {
        UserData::getInstance()->readData();
        for (const auto sheet : battleSheets)
            SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName(sheet));
    }

    static inline const std::vector<int> plainPieces{1, 2, 3, 4, 5, 6, 0, 0, 1, 2, 3, 4, 5, 6, 0};

    /// A new board, with `a` and `b` in the cells `first` and `second`, `pieces` in the others, and the
    /// obstacle codes of `covers` over theirs, ready for the player's move.
    GameScene& build(Cell a, Cell b, std::vector<int> pieces = plainPieces, std::map<int, int> covers = {}) {
        open(a, b, std::move(pieces), std::move(covers));
        game.waitUntil([this] { return scene->awaitsMove(); }, 60);
        before.clear();
        for (int cell = 0; cell < rows * cols; ++cell) {
            if (Candy* piece = scene->candyAt(cell))
                before.emplace(cell, piece);
        }
        return *scene;
    }

    /// The same board as it comes on show, before it is handed to the player.
    GameScene& open(Cell a, Cell b, std::vector<int> pieces = plainPieces, std::map<int, int> covers = {}) {
        const auto* record = PveConfig::getByTag(1);
        GAME_DATAS level{.levelId = 1,
                         .background = record->map,
                         .vHeroIndex = {firstPetId},
                         .vMonsterIndex = record->monsters};
        level.mapData = {
            .stepNumber = 0, .mapRow = rows, .mapCol = cols, .gridWidth = cols, .gridHeight = rows};
        level.mapData.layer1 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
        level.mapData.layer2.assign(rows * cols, 0);
        pieces[first] = a.piece;
        pieces[second] = b.piece;
        level.mapData.layer3 = std::move(pieces);
        level.mapData.layer4.assign(rows * cols, 0);
        covers.emplace(first, a.obstacle);
        covers.emplace(second, b.obstacle);
        for (const auto& [cell, code] : covers)
            level.mapData.layer4[static_cast<std::size_t>(cell)] = code;
        for (const std::string& file : battleArmatures(level))
            ArmatureCache::instance().addFile(file);
        scene = game.show(GameScene::create(level));
        return *scene;
    }

    Point at(int cell) const { return scene->cellWorldPosition(cell); }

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

} // namespace tilewander

#include "Classes/Scenes/GameScene/SmallBoard.h"
#include "Objects/PropsBar.h"
#include "Rules/Fight.h"
#include "config/PropConfig.h"
#include "engine/text/GlyphLabel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace tilewander {
namespace {

/// A small board whose player owns a rocket, and notes every summed power number that shows.
class PowerSums : public SmallBoard {
protected:
    struct Shown {
        std::string text;
        Point at;
    };

    PowerSums() {
        UserData::getInstance()->setCustomTag(lastLevelId);
        PropConfig::getByTag(ItemId::Rocket)->setItemNum(1);
    }

    /// Runs until the round starts, noting each number as it appears.
    std::vector<Shown> watch(GameScene& board) {
        // Held, so that no later label can take the place of one that is gone.
        std::vector<Ref<GlyphLabel>> held;
        std::set<const GlyphLabel*> seen;
        std::vector<Shown> shown;
        game.waitUntil(
            [&] {
                for (GlyphLabel* label : game.findAll<GlyphLabel>()) {
                    if (label->getName() != Candy::powerSumName || !seen.insert(label).second)
                        continue;
                    held.emplace_back(label);
                    shown.push_back({label->getString(), label->getWorldPosition()});
                }
                return board.isRoundRunning();
            },
            30);
        return shown;
    }

    /// Each piece that went gave its energy once.
    void expectEnergyOfEachGonePiece(const GameScene& board) const {
        const int energy = rules::pieceEnergy(Candy::unscored) * static_cast<int>(gone().size());
        EXPECT_EQ(board.getHeroHit(), rules::heroHit(board.damageBase(Side::Hero), energy));
    }

    /// The numbers that showed, in whatever order those of one frame came.
    void expectNumbers(std::vector<Shown> shown, std::vector<Shown> expected) const {
        ASSERT_EQ(shown.size(), expected.size());
        std::ranges::sort(shown, {}, &Shown::text);
        std::ranges::sort(expected, {}, &Shown::text);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text, expected[i].text) << i;
            EXPECT_NEAR(shown[i].at.x, expected[i].at.x, 0.5f) << i;
            EXPECT_NEAR(shown[i].at.y, expected[i].at.y, 0.5f) << i;
        }
    }

    void expectOneNumber(const std::vector<Shown>& shown, std::string_view text, Point at) const {
        expectNumbers(shown, {{std::string(text), at}});
    }
};

TEST_F(PowerSums, AMatchShowsThePowerOfItsRunOverItsMiddleCell) {
    // The 1 that moves right ends a run of three:
    //      1 2 3 4 5
    //      6 3 1 1 1
    //      3 4 5 6 -
    GameScene& board = build({1}, {3}, {1, 2, 3, 4, 5, 6, 0, 0, 1, 1, 3, 4, 5, 6, 0});
    game.swipe(at(first), at(second));
    const std::vector<Shown> shown = watch(board);

    EXPECT_THAT(gone(), ::testing::UnorderedElementsAre(6, 8, 9));
    expectOneNumber(shown, ":30", at(8));
    expectEnergyOfEachGonePiece(board);
}

TEST_F(PowerSums, ARowClearShowsThePowerOfItsVictimsOverTheRowsFourthCell) {
    // The row clear drops into the column of two 2s, whose match shows its power over the clear; the row
    // then holds four pieces besides it:
    //      1 2 3 4 5
    //      6 R 6 1 2
    //      3 2 5 6 -
    GameScene& board = build({6}, {2, rowClearCode}, {1, 2, 3, 4, 5, 6, 0, 0, 1, 2, 3, 2, 5, 6, 0});
    game.swipe(at(first), at(second));
    const std::vector<Shown> shown = watch(board);

    EXPECT_THAT(gone(), ::testing::UnorderedElementsAre(1, 5, 6, 7, 8, 9, 11));
    expectNumbers(shown, {{":30", at(6)}, {":40", at(8)}});
    expectEnergyOfEachGonePiece(board);
}

TEST_F(PowerSums, ABombShowsThePowerOfTheNeighboursItTookOverItsOwnCell) {
    // The bomb drops between the two 2s of its column; of its eight neighbours the match has taken the
    // one above already, and the other seven are the bomb's:
    //      1 2 3 4 5
    //      6 B 6 1 2
    //      3 2 5 6 -
    GameScene& board = build({6}, {2, bombCode}, {1, 2, 3, 4, 5, 6, 0, 0, 1, 2, 3, 2, 5, 6, 0});
    game.swipe(at(first), at(second));
    const std::vector<Shown> shown = watch(board);

    EXPECT_THAT(gone(), ::testing::UnorderedElementsAre(0, 1, 2, 5, 6, 7, 10, 11, 12));
    expectOneNumber(shown, ":70", at(6));
    expectEnergyOfEachGonePiece(board);
}

TEST_F(PowerSums, AColourBombShowsThePowerOfItsColourOverTheLastPieceItTakes) {
    // The 1s at cells 0 and 8, and the one that changed places with the bomb; the bomb is no victim.
    GameScene& board = build({colourBombCode}, {1});
    game.swipe(at(first), at(second));
    const std::vector<Shown> shown = watch(board);

    EXPECT_THAT(gone(), ::testing::UnorderedElementsAre(0, 6, 7, 8));
    expectOneNumber(shown, ":30", at(8));
    expectEnergyOfEachGonePiece(board);
}

TEST_F(PowerSums, ARocketShowsThePowerOfItsColumnOverItsTopPiece) {
    GameScene& board = build({3}, {4});
    game.tap(board.getPropsBar()->slot(*PropsBar::slotOf(PropType::Rocket)));
    game.run(0.1f);
    game.tap(at(0));
    const std::vector<Shown> shown = watch(board);

    EXPECT_THAT(gone(), ::testing::UnorderedElementsAre(0, 5, 10));
    expectOneNumber(shown, ":30", at(0));
    expectEnergyOfEachGonePiece(board);
}

} // namespace
} // namespace tilewander

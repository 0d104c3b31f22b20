#include "Classes/OnAPage.h"
#include "Guidance/GuidanceHelper.h"
#include "Guidance/GuidanceLayer.h"
#include "Objects/Candy.h"
#include "Rules/Board.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/MainScene.h"

#include <algorithm>
#include <array>

namespace tilewander {
namespace {

struct Cell {
    int row = -1;
    int col = -1;
};

/// What a new player does at one step of the first fight: a tap anywhere, or a swipe between two cells.
struct Act {
    int step;
    Cell from{};
    Cell to{};
};

// clang-format off
constexpr std::array firstFight{
    Act{1}, Act{2}, Act{3}, Act{4, {2, 3}, {3, 3}}, Act{5}, Act{6},
    Act{7, {2, 3}, {3, 3}}, Act{8, {4, 4}, {3, 4}}, Act{9}, Act{10},
    Act{11, {3, 5}, {3, 4}}, Act{12, {3, 4}, {4, 4}}, Act{13}, Act{14}, Act{15},
    Act{16, {2, 3}, {3, 3}}, Act{17, {3, 3}, {4, 3}}, Act{18}, Act{19},
};
// clang-format on

/// The special piece that the swipe before a step must have left on the board, for that step to set it off.
struct Earned {
    int step;
    Cell at;
    bool (*is)(const Candy&);
};

const std::array earned{
    Earned{8, {3, 3}, [](const Candy& piece) { return isLine(piece.getFlag()); }},
    Earned{12, {3, 4}, [](const Candy& piece) { return piece.getFlag() == CandyFlag::Bomb; }},
    Earned{17, {3, 3}, [](const Candy& piece) { return piece.getType() == CandyType::ColourBomb; }},
};

class AFirstLaunch : public testing::Test {
protected:
    int dueStep() const { return guidance.getCurrGuidanceId(); }

    /// Waits until the step is on show and takes touches.
    void awaitStep(int step) {
        game.waitUntil([&] { return dueStep() == step && game.tryFind<GuidanceLayer>(); }, 60);
        game.run(1.2f);
    }

    Point at(Cell cell) const {
        return fight->cellWorldPosition(fight->getGrid().cellAt(cell.row, cell.col));
    }

    const Candy* pieceAt(Cell cell) const {
        return fight->candyAt(fight->getGrid().cellAt(cell.row, cell.col));
    }

    playtest::Driver game;
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
    GameScene* fight = nullptr;
};

TEST_F(AFirstLaunch, PlaysTheFirstFightByItsOwnSwipesAndGoesOnToTheMainPage) {
    fight = game.waitFor<GameScene>();
    for (const Act& act : firstFight) {
        SCOPED_TRACE(act.step);
        awaitStep(act.step);
        if (const auto* due = std::ranges::find(earned, act.step, &Earned::step); due != earned.end()) {
            const Candy* piece = pieceAt(due->at);
            ASSERT_NE(piece, nullptr);
            EXPECT_TRUE(due->is(*piece))
                << "the board before step " << act.step << " lacks its special piece";
        }
        if (act.from.row < 0)
            game.tap(Point{320, 700});
        else
            game.swipe(at(act.from), at(act.to));
        game.run(0.2f);
        ASSERT_NE(dueStep(), act.step) << "the step was not completed by its act";
    }
    game.waitFor<MainScene>(60);
    EXPECT_TRUE(guidance.checkFirstFightGuidance());
    EXPECT_EQ(dueStep(), 20) << "the main page starts the next guideline at the explore island";
}

} // namespace
} // namespace tilewander

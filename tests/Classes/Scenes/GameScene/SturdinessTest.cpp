#include "Classes/Scenes/Battles.h"
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Candy.h"
#include "Objects/Pet.h"
#include "Objects/PropsBar.h"
#include "Objects/PropsEx.h"
#include "Rules/Moves.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "Widgets/Layering.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <random>

namespace tilewander {
namespace {

/// A level and the seed of both the game's chance and the player's choices.
struct Run {
    int level;
    std::uint64_t seed;
};

std::string runName(const testing::TestParamInfo<Run>& info) {
    return fmt::format("Level{}Seed{}", info.param.level, info.param.seed);
}

/// Plays a level by random moves and props, with both fighters healed before each move so that the board
/// rather than the fight decides how long it lasts, and checks the board at each rest.
class RandomPlay : public testing::TestWithParam<Run> {
protected:
    static constexpr int moves = 40;
    static constexpr float shakeTime = 0.5f;
    static constexpr float propReadyTimeout = 2;
    static constexpr int heroLevel = 70;
    static constexpr int heroStage = 2;
    static constexpr float restTimeout = 30;
    static constexpr float centreTolerance = 0.5f;
    static constexpr std::string_view stuckText = "没有糖果可以消除了，游戏结束";

    RandomPlay() : game{{.launch = false, .seed = GetParam().seed}}, roll{GetParam().seed} {
        auto& profile = *UserData::getInstance();
        profile.readData();
        profile.setCustomTag(lastLevelId);
        for (const auto& slot : PropsBar::slots())
            PropConfig::getByTag(slot.prop)->setItemNum(99);
        // A seasoned hero, who outlives the last chapter's monsters for as long as the run.
        PetConfig& hero = *PetConfig::getByTag(firstPetId);
        hero.setPetLevel(heroLevel);
        hero.setPetStage(heroStage);

        const PveConfig* record = PveConfig::getByTag(GetParam().level);
        fight = showBattle(game, battleOfLevel(*record));
    }

    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(roll); }

    bool fightIsOver() const {
        return fight->getChildByTag(PopupTag::battleResult) ||
               fight->getChildByTag(BattleNodeTag::reviveDialog);
    }

    /// Waits for the board to rest; false when the fight has ended or the board is stuck instead.
    bool settle(const std::string& after) {
        const double deadline = game.elapsed() + restTimeout;
        const auto over = [&] {
            stuck = stuck || game.showsText(stuckText);
            return stuck || fightIsOver();
        };
        // A refused piece may still shake about its cell when the move is the player's again, and a piece
        // that changes colour may start a cascade of its own while the player thinks.
        bool rested = false;
        while (!rested && !over() && game.elapsed() < deadline) {
            if (!game.runUntil([&] { return fight->awaitsMove() || over(); },
                               static_cast<float>(deadline - game.elapsed())))
                break;
            game.run(shakeTime);
            rested = fight->awaitsMove();
        }
        if (over())
            return false;
        EXPECT_TRUE(rested) << "the board did not rest within " << restTimeout << " s after " << after;
        if (!rested)
            return false;
        EXPECT_FALSE(fight->isRoundRunning()) << "the board is open during the fight after " << after;
        checkRest(after);
        return !testing::Test::HasFailure();
    }

    void checkRest(const std::string& after) {
        const rules::Board board = fight->snapshot();
        std::map<int, int> perCell;
        const Node* batch = nullptr;
        for (int cell = 0; cell < board.size() && !batch; ++cell) {
            if (const Candy* piece = fight->candyAt(cell))
                batch = piece->getParent();
        }
        ASSERT_NE(batch, nullptr) << "no piece is left after " << after;
        for (const Ref<Node>& child : batch->getChildren()) {
            const auto* piece = dynamic_cast<const Candy*>(child.get());
            // Webs and wooden boards share the batch, under tags past the cells'.
            if (!piece || piece->getTag() < 0 || piece->getTag() >= board.size())
                continue;
            const int cell = piece->getTag();
            ++perCell[cell];
            EXPECT_FALSE(piece->isSpent()) << "a spent piece stays on cell " << cell << " after " << after;
            EXPECT_FALSE(piece->getMove()) << "the piece on cell " << cell << " still moves after " << after;
            const Point at = piece->getWorldPosition();
            const Point centre = fight->cellWorldPosition(cell);
            EXPECT_NEAR(at.x, centre.x, centreTolerance) << "cell " << cell << " after " << after;
            EXPECT_NEAR(at.y, centre.y, centreTolerance) << "cell " << cell << " after " << after;
        }
        for (const auto& [cell, count] : perCell) {
            EXPECT_EQ(count, 1) << "pieces on cell " << cell << " after " << after;
            EXPECT_FALSE(board[cell].hole) << "a piece on the hole " << cell << " after " << after;
        }
        EXPECT_FALSE(rules::allMoves(board).empty()) << "no move is on offer after " << after;
    }

    void healBoth() {
        for (const Side side : {Side::Hero, Side::Monster}) {
            Pet& pet = fight->fighter(side);
            pet.bloodAdd(pet.getTotalBloodNum());
        }
    }

    /// A cell that holds a piece, picked at random.
    int somePiece() {
        const rules::Board board = fight->snapshot();
        std::vector<int> cells;
        for (int cell = 0; cell < board.size(); ++cell) {
            if (fight->candyAt(cell))
                cells.push_back(cell);
        }
        return cells[static_cast<std::size_t>(below(static_cast<int>(cells.size())))];
    }

    std::string playMove() {
        const auto offered = rules::allMoves(fight->snapshot());
        const rules::Move& move = offered[static_cast<std::size_t>(below(static_cast<int>(offered.size())))];
        game.swipe(fight->cellWorldPosition(move.from), fight->cellWorldPosition(move.to));
        return fmt::format("the move {} to {}", move.from, move.to);
    }

    /// Any two neighbours, which the board may refuse or exchange back.
    std::string tryExchange() {
        const rules::Board board = fight->snapshot();
        const int from = somePiece();
        const int to = board.beside(from, rules::sides[static_cast<std::size_t>(below(4))]);
        if (to == rules::noCell)
            return playMove();
        game.swipe(fight->cellWorldPosition(from), fight->cellWorldPosition(to));
        return fmt::format("the exchange of {} and {}", from, to);
    }

    std::string useProp() {
        const auto& slot = PropsBar::slots()[static_cast<std::size_t>(below(PropsBar::slotCount))];
        game.tap(fight->getPropsBar()->slot(*PropsBar::slotOf(slot.type)));
        std::string done = fmt::format("the prop {}", static_cast<int>(slot.type));
        // Spent this round, or the freeze, which acts at once.
        if (!game.runUntil([this] { return game.tryFind<PropsEx>() && game.tryFind<PropsEx>()->isArmed(); },
                           propReadyTimeout))
            return done;
        const int picks = slot.type == PropType::Swap ? 2 : 1;
        for (int pick = 0; pick < picks; ++pick) {
            const int cell = somePiece();
            game.tap(fight->cellWorldPosition(cell));
            game.run(0.1f);
            done += fmt::format(" on {}", cell);
        }
        // One that the cell refused is put back.
        if (auto* out = game.tryFind<PropsEx>(); out && out->isArmed()) {
            game.tap(fight->getPropsBar()->slot(*PropsBar::slotOf(slot.type)));
            done += " put back";
        }
        return done;
    }

    void play() {
        // Enough of the run must be played for it to say anything.
        constexpr int fewest = moves / 4;
        ASSERT_TRUE(settle("the entrance"));
        int played = 0;
        for (; played < moves; ++played) {
            healBoth();
            const int kind = below(10);
            const std::string what = kind < 2 ? useProp() : kind < 3 ? tryExchange() : playMove();
            if (!settle(fmt::format("{} (move {})", what, played)))
                break;
        }
        EXPECT_GE(played, fewest) << (stuck ? "the board got stuck" : "the fight ended");
    }

    playtest::Driver game;
    std::mt19937_64 roll;
    GameScene* fight = nullptr;
    bool stuck = false;
};

TEST_P(RandomPlay, TheBoardComesToRestWithAMoveOnOffer) {
    play();
}

// Between them: ice, webs, wooden boards, stones, viruses, changing colours, gifts, loot and a colour bomb.
INSTANTIATE_TEST_SUITE_P(EveryObstacle, RandomPlay,
                         testing::Values(Run{74, 1}, Run{74, 2}, Run{77, 3}, Run{77, 4}, Run{80, 5},
                                         Run{80, 6}, Run{49, 7}, Run{72, 8}, Run{79, 9}, Run{76, 10}),
                         runName);

} // namespace
} // namespace tilewander

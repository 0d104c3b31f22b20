#include "Classes/Scenes/Battles.h"
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Pet.h"
#include "Objects/PropsBar.h"
#include "Objects/PropsEx.h"
#include "Rules/Moves.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "Widgets/Layering.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <set>

namespace tilewander {
namespace {

/// A team of pets against a line-up of monsters of the given kinds, and the seed of chance and of the moves.
struct Match {
    std::vector<int> heroes;
    std::vector<PetType> monsters;
    int heroLevel;
    std::uint64_t seed;
};

std::string matchName(const testing::TestParamInfo<Match>& info) {
    return fmt::format("Team{}Seed{}", info.param.heroes.front(), info.param.seed);
}

/// Plays a whole fight by swipes of offered moves, with the freeze used once and a paid revive taken when the
/// team falls, and watches that life stays within bounds and that the fight ends in one result.
class AWholeFight : public testing::TestWithParam<Match> {
protected:
    static constexpr int boardLevel = 13;
    static constexpr int mostMoves = 120;
    static constexpr int freezeOnMove = 1;
    static constexpr float restTimeout = 40;
    static constexpr float offerPause = 0.6f;
    static constexpr float resultTimeout = 30;
    static constexpr std::string_view stuckText = "没有糖果可以消除了，游戏结束";

    AWholeFight() : game{{.launch = false, .seed = GetParam().seed}}, roll{GetParam().seed} {
        UserData& profile = *UserData::getInstance();
        profile.readData();
        // Past every level that opens a prop slot, and the tutorial's.
        profile.setCustomTag(lastLevelId);
        freezes().setItemNum(1);
        for (const int id : GetParam().heroes)
            PetConfig::getByTag(id)->setPetLevel(GetParam().heroLevel);

        // The battle takes its line-up from the level's record.
        PveConfig* board = PveConfig::getByTag(boardLevel);
        board->monsters = monstersOf(GetParam().monsters);
        GAME_DATAS level{.levelId = board->id,
                         .background = board->map,
                         .vHeroIndex = GetParam().heroes,
                         .vMonsterIndex = board->monsters};
        level.mapData.readMap(board->id);
        fight = showBattle(game, level);
    }

    /// The first monster of each kind, preferring those with skills.
    static std::vector<int> monstersOf(const std::vector<PetType>& kinds) {
        std::vector<int> ids;
        for (const PetType kind : kinds) {
            const auto& all = MonsterConfig::all();
            auto found = std::ranges::find_if(
                all, [kind](const MonsterConfig* m) { return m->res == kind && !m->skills.empty(); });
            if (found == all.end())
                found = std::ranges::find_if(all, [kind](const MonsterConfig* m) { return m->res == kind; });
            if (found == all.end())
                throw std::runtime_error(fmt::format("no monster is of kind {}", static_cast<int>(kind)));
            ids.push_back((*found)->id);
        }
        return ids;
    }

    static PropConfig& freezes() {
        return *PropConfig::getByTag(PropsBar::slots()[*PropsBar::slotOf(PropType::Freeze)].prop);
    }

    int results() const {
        int count = 0;
        for (const Ref<Node>& child : fight->getChildren())
            count += child->getTag() == PopupTag::battleResult ? 1 : 0;
        return count;
    }

    bool offersRevive() const { return fight->getChildByTag(BattleNodeTag::reviveDialog) != nullptr; }

    void checkLife(const std::string& after) const {
        for (const Side side : {Side::Hero, Side::Monster}) {
            const Pet& pet = fight->fighter(side);
            EXPECT_GE(pet.getCurrentBloodNum(), 0)
                << (side == Side::Hero ? "hero" : "monster") << " after " << after;
            EXPECT_LE(pet.getCurrentBloodNum(), pet.getTotalBloodNum())
                << (side == Side::Hero ? "hero" : "monster") << " after " << after;
        }
    }

    void noteFighters() {
        const Pet& hero = fight->fighter(Side::Hero);
        const Pet& monster = fight->fighter(Side::Monster);
        heroesMet.insert(hero.getType());
        monstersMet.insert(monster.getType());
    }

    void useFreeze() {
        game.tap(fight->getPropsBar()->slot(*PropsBar::slotOf(PropType::Freeze)));
        frozen = true;
    }

    void playMove() {
        const auto offered = rules::allMoves(fight->snapshot());
        ASSERT_FALSE(offered.empty());
        const auto pick = std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(roll);
        game.swipe(fight->cellWorldPosition(offered[pick].from), fight->cellWorldPosition(offered[pick].to));
    }

    /// Takes the first offer of a revive and declines the second.
    void answerOffer() {
        game.run(offerPause);
        if (!revived) {
            revived = true;
            game.tap("Button_14");
            ASSERT_TRUE(game.runUntil([this] { return !offersRevive(); }, 5))
                << "the paid revive was refused";
        } else {
            game.tap("closeBtn");
        }
    }

    void play() {
        int moves = 0;
        while (moves < mostMoves && results() == 0) {
            const bool ready = game.runUntil(
                [this] {
                    stuck = stuck || game.showsText(stuckText);
                    return fight->awaitsMove() || offersRevive() || results() > 0 || stuck;
                },
                restTimeout);
            ASSERT_TRUE(ready) << "the fight hangs after move " << moves;
            const std::string after = fmt::format("move {}", moves);
            checkLife(after);
            noteFighters();
            if (results() > 0 || stuck)
                break;
            if (offersRevive()) {
                answerOffer();
                continue;
            }
            if (moves == freezeOnMove && !frozen) {
                useFreeze();
            } else {
                playMove();
                ++moves;
            }
            ASSERT_FALSE(testing::Test::HasFatalFailure());
        }
        ASSERT_LT(moves, mostMoves) << "the fight did not end";
        EXPECT_TRUE(game.runUntil([this] { return results() > 0; }, resultTimeout)) << "no result came";
        game.run(2);
        EXPECT_EQ(results(), 1);
        EXPECT_FALSE(offersRevive());
    }

    playtest::Driver game;
    std::mt19937_64 roll;
    GameScene* fight = nullptr;
    bool frozen = false;
    bool revived = false;
    bool stuck = false;
    std::set<PetType> heroesMet;
    std::set<PetType> monstersMet;
};

TEST_P(AWholeFight, EndsInOneResultWithLifeInBounds) {
    play();
    EXPECT_EQ(freezes().getItemNum(), 0) << "the freeze was not spent";

    const bool lost = fight->fighter(Side::Hero).isDead();
    ASSERT_NE(lost, fight->fighter(Side::Monster).isDead()) << "both sides or neither fell";
    // The losing side has sent in every member, and a defeat comes only after the revive was taken. No team
    // here outlasts the witch, so her line-ups always bring the offer.
    const auto& param = GetParam();
    if (std::ranges::find(param.monsters, PetType::NvWu) != param.monsters.end()) {
        EXPECT_TRUE(revived) << "no revive was taken";
    }
    if (lost) {
        EXPECT_TRUE(revived);
        for (const int id : param.heroes)
            EXPECT_TRUE(heroesMet.contains(PetType{id})) << "pet " << id << " never fought";
    } else {
        for (const PetType kind : param.monsters)
            EXPECT_TRUE(monstersMet.contains(kind)) << "kind " << static_cast<int>(kind) << " never fought";
    }
}

using enum PetType;
// Between them every pet is in a team and every kind of monster, the witch among them, stands in a line-up;
// the teams that meet the witch fall and are revived, and the stronger ones win.
INSTANTIATE_TEST_SUITE_P(EveryKind, AWholeFight,
                         testing::Values(Match{{1, 2, 3}, {ShaYu, GuangChong, MoGu, NvWu}, 10, 1},
                                         Match{{4, 5, 6}, {HuoChong, AnChong, WeiSuoShou, NvWu}, 10, 2},
                                         Match{{7, 8, 1}, {ShuGuai, BianFu, NvWu}, 10, 3},
                                         Match{{2, 4, 6}, {ShaYu, MoGu, AnChong, ShuGuai}, 20, 4},
                                         Match{{3, 5, 8}, {GuangChong, HuoChong, WeiSuoShou, BianFu}, 20, 5}),
                         matchName);

} // namespace
} // namespace tilewander

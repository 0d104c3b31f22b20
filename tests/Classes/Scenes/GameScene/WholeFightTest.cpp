#include "Classes/Scenes/Battles.h"
#include "Classes/Scenes/DeathWatch.h"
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
#include "engine/base/Chance.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"
#include "support/FaultLog.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <random>
#include <set>

namespace tilewander {
namespace {

/// A monster of a kind, one that holds `skill` if one is named, else one with any skill if there is one.
struct Foe {
    PetType kind;
    SkillId skill = SkillId::None;

    Foe(PetType kind) : kind{kind} {} // NOLINT(google-explicit-constructor): line-ups read as lists of kinds
    Foe(PetType kind, SkillId skill) : kind{kind}, skill{skill} {}
};

/// A team of pets against a line-up of monsters, and the seed of chance and of the moves; `heroStage` 0 keeps
/// each pet at the stage it starts at. The fight must bring every skill of `fires` into play and let every
/// kind of `attacks` strike a normal blow.
struct Match {
    std::vector<int> heroes;
    std::vector<Foe> monsters;
    int heroLevel;
    std::uint64_t seed;
    int heroStage = 0;
    std::vector<SkillId> fires = {};
    std::vector<PetType> attacks = {};
};

std::string matchName(const testing::TestParamInfo<Match>& info) {
    return fmt::format("Team{}Seed{}", fmt::join(info.param.heroes, ""), info.param.seed);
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
    /// Fights of one match at most, and the step between their seeds.
    static constexpr int mostFights = 4;
    static constexpr std::uint64_t otherSeeds = 100;
    static constexpr std::string_view stuckText = "没有糖果可以消除了，游戏结束";

    AWholeFight() : game{{.launch = false, .seed = GetParam().seed}} {
        UserData& profile = *UserData::getInstance();
        profile.readData();
        // Past every level that opens a prop slot, and the tutorial's.
        profile.setCustomTag(lastLevelId);
        for (const int id : GetParam().heroes) {
            PetConfig::getByTag(id)->setPetLevel(GetParam().heroLevel);
            if (GetParam().heroStage > 0)
                PetConfig::getByTag(id)->setPetStage(GetParam().heroStage);
        }

        // The battle takes its line-up from the level's record.
        PveConfig* board = PveConfig::getByTag(boardLevel);
        board->monsters = monstersOf(GetParam().monsters);
        level = {.levelId = board->id,
                 .background = board->map,
                 .vHeroIndex = GetParam().heroes,
                 .vMonsterIndex = board->monsters};
        level.mapData.readMap(board->id);
        startFight(GetParam().seed);
    }

    /// A new battle of the same match, with a freeze to use.
    void startFight(std::uint64_t seed) {
        chance::seed(seed);
        roll.seed(seed);
        freezes().setItemNum(1);
        frozen = revived = stuck = false;
        heroesMet.clear();
        monstersMet.clear();
        deaths = {};
        fight = showBattle(game, level);
    }

    /// The first monster that fits each foe.
    static std::vector<int> monstersOf(const std::vector<Foe>& foes) {
        std::vector<int> ids;
        for (const Foe& foe : foes) {
            const auto& all = MonsterConfig::all();
            const auto holds = [&foe](const MonsterConfig* m) {
                if (m->res != foe.kind)
                    return false;
                return foe.skill == SkillId::None
                           ? !m->skills.empty()
                           : std::ranges::find(m->skills, foe.skill) != m->skills.end();
            };
            auto found = std::ranges::find_if(all, holds);
            if (found == all.end() && foe.skill == SkillId::None)
                found =
                    std::ranges::find_if(all, [&foe](const MonsterConfig* m) { return m->res == foe.kind; });
            if (found == all.end())
                throw std::runtime_error(
                    fmt::format("no monster of kind {} holds skill {}", toInt(foe.kind), toInt(foe.skill)));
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
                    noteFighters();
                    deaths.watch(*fight);
                    return fight->awaitsMove() || offersRevive() || results() > 0 || stuck;
                },
                restTimeout);
            ASSERT_TRUE(ready) << "the fight hangs after move " << moves;
            const std::string after = fmt::format("move {}", moves);
            checkLife(after);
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
        EXPECT_TRUE(game.runUntil(
            [this] {
                deaths.watch(*fight);
                return results() > 0;
            },
            resultTimeout))
            << "no result came";
        game.run(2);
        EXPECT_EQ(results(), 1);
        EXPECT_FALSE(offersRevive());
    }

    /// The checks of one fight's end.
    void checkOutcome() {
        EXPECT_EQ(freezes().getItemNum(), 0) << "the freeze was not spent";
        EXPECT_FALSE(deaths.falls().empty()) << "no death was seen";
        EXPECT_EQ(deaths.faults(), "");
        const bool lost = fight->fighter(Side::Hero).isDead();
        ASSERT_NE(lost, fight->fighter(Side::Monster).isDead()) << "both sides or neither fell";
        // The losing side has sent in every member, and a defeat comes only after the revive was taken. No
        // team at its first stage outlasts the witch, so her line-ups always bring the offer.
        const auto& param = GetParam();
        if (param.heroStage == 0 &&
            std::ranges::find(param.monsters, PetType::NvWu, &Foe::kind) != param.monsters.end()) {
            EXPECT_TRUE(revived) << "no revive was taken";
        }
        if (lost) {
            EXPECT_TRUE(revived);
            for (const int id : param.heroes)
                EXPECT_TRUE(heroesMet.contains(PetType{id})) << "pet " << id << " never fought";
        } else {
            for (const Foe& foe : param.monsters)
                EXPECT_TRUE(monstersMet.contains(foe.kind)) << "kind " << toInt(foe.kind) << " never fought";
        }
    }

    static bool fired(SkillId skill) { return wasLogged(fmt::format("skill {} fires", toInt(skill))); }
    static bool struck(PetType kind) {
        return wasLogged(fmt::format("normal attack of kind {}", toInt(kind)));
    }

    bool broughtAllIn() const {
        return std::ranges::all_of(GetParam().fires, fired) &&
               std::ranges::all_of(GetParam().attacks, struck);
    }

    playtest::Driver game;
    GAME_DATAS level;
    std::mt19937_64 roll;
    GameScene* fight = nullptr;
    bool frozen = false;
    bool revived = false;
    bool stuck = false;
    std::set<PetType> heroesMet;
    std::set<PetType> monstersMet;
    DeathWatch deaths;
};

// Chance decides whether a passive fires, so a match plays further fights, on other seeds, until all of its
// skills and kinds have come in.
TEST_P(AWholeFight, EndsInOneResultWithLifeInBounds) {
    for (int fights = 1;; ++fights) {
        play();
        checkOutcome();
        if (HasFailure() || broughtAllIn() || fights == mostFights)
            break;
        startFight(GetParam().seed + otherSeeds * static_cast<std::uint64_t>(fights));
    }
    for (const SkillId skill : GetParam().fires)
        EXPECT_TRUE(fired(skill)) << "skill " << toInt(skill) << " never fired";
    for (const PetType kind : GetParam().attacks)
        EXPECT_TRUE(struck(kind)) << "kind " << toInt(kind) << " never struck a normal blow";
}

using enum PetType;
using enum SkillId;

// Between them every pet is in a team and every kind of monster, the witch among them, stands in a line-up;
// the teams that meet the witch fall and are revived, and the stronger ones win. The later fights bring each
// pet with all three of its skills, some against stronger monsters so that the whole team fights and the
// monsters live to cast, and meet the monsters that hold the skills no pet has. Each lists what comes in on
// most of its seeds.
const std::vector<Match>& matches() {
    static const std::vector<Match> all{
        {{1, 2, 3},
         {ShaYu, GuangChong, MoGu, NvWu},
         10,
         1,
         0,
         {HongLiu, BuXue, LifeUp, DiYuLeiGuang},
         {ShaYu, GuangChong, MoGu, NvWu}},
        {{4, 5, 6},
         {HuoChong, AnChong, WeiSuoShou, NvWu},
         10,
         2,
         0,
         {AttackUp, LifeUp, DiYuLeiGuang},
         {ShaYu, HuoChong, AnChong, WeiSuoShou, NvWu}},
        {{7, 8, 1},
         {ShuGuai, BianFu, NvWu},
         10,
         3,
         0,
         {JianRen, LifeUp, HardShell, DiYuLeiGuang},
         {ShaYu, ShuGuai, BianFu, NvWu}},
        {{2, 4, 6},
         {ShaYu, MoGu, AnChong, ShuGuai},
         20,
         4,
         0,
         {HongLiu, PoJia, LifeUp, HardShell},
         {ShaYu, GuangChong}},
        {{3, 5, 8},
         {GuangChong, HuoChong, WeiSuoShou, BianFu},
         20,
         5,
         0,
         {BuXue, AttackUp, XiXue},
         {MoGu, HuoChong, WeiSuoShou, BianFu}},
        {{2, 3, 1},
         {{MoGu, JiYun}, {GuangChong, SuGong}, {WeiSuoShou, XuShi}},
         3,
         4,
         4,
         {LianJi, PoJia, BuXue, AttackUp, LifeUp, XuShi},
         {GuangChong, MoGu, WeiSuoShou}},
        {{1, 6},
         {{GuangChong, SuGong}, {ShaYu, ZhongJi}, {MoGu, DuGong}, {MoGu, JiYun}},
         20,
         9,
         4,
         {ZhongJi, HongLiu, AttackUp, LifeUp},
         {ShaYu, MoGu}},
        {{6, 1},
         {{MoGu, DuGong}, {MoGu, JiYun}, {GuangChong, SuGong}},
         6,
         10,
         4,
         {PoJia, BuXue, DuGong, SuGong, LifeUp, DefenceUp},
         {GuangChong, MoGu, WeiSuoShou}},
        {{7, 3},
         {{MoGu, JiYun}, {ShaYu, JiYun}},
         10,
         11,
         4,
         {HongLiu, FanJi, BuXue, JiYun, JianRen, LifeUp, DefenceUp},
         {ShaYu, MoGu, ShuGuai}},
        {{5, 6, 4},
         {{WeiSuoShou, XuanYun}, {ShaYu, QiangZhuang}},
         34,
         2,
         4,
         {XuShi, XuanYun, DefenceUp, HardShell, QiangZhuang},
         {ShaYu, AnChong, WeiSuoShou}},
        {{8, 2}, {{BianFu, CuiMian}}, 25, 7, 4, {AttackUp, LifeUp, CuiMian, ShiXue}, {GuangChong, BianFu}},
        {{8, 7, 2}, {{BianFu, ShiXue}, {GuangChong, MoMian}}, 42, 3, 4, {LifeUp, MoMian}, {BianFu}},
        {{3, 5, 8},
         {{HuoChong, LieYan}, {GuangChong, ShenDun}},
         44,
         1,
         4,
         {BuXue, AttackUp, LifeUp, LieYan, ShenDun},
         {GuangChong, MoGu, HuoChong, AnChong, BianFu}},
        {{6, 5, 4},
         {{ShaYu, QiangZhuang}, {ShuGuai, TieBi}, {AnChong, WuMian}, {NvWu, DiYuLeiGuang}},
         30,
         2,
         4,
         {FanJi, NiXi, LifeUp, DefenceUp, QiangZhuang, TieBi, WuMian, DiYuLeiGuang},
         {ShaYu, AnChong, WeiSuoShou, ShuGuai, NvWu}},
        {{3, 4, 6},
         {{MoGu, FuSheng}, {HuoChong, FuSheng}, {AnChong, FuSheng}},
         60,
         3,
         4,
         {BuXue, CanFei, AttackUp, BaoJi, DefenceUp, LieYan, FuSheng},
         {MoGu, HuoChong, AnChong, WeiSuoShou}},
        {{3, 7},
         {{WeiSuoShou, DuoShan}, {GuangChong, DuoShan}},
         20,
         13,
         4,
         {PoJia, BuXue, DuoShan, DefenceUp},
         {GuangChong, MoGu, ShuGuai}},
        {{4, 2},
         {{HuoChong, ZhuoRe}, {BianFu, ZhuoRe}},
         20,
         15,
         4,
         {PoJia, ZhuoRe, AttackUp},
         {GuangChong, HuoChong, BianFu}},
    };
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AWholeFight, testing::ValuesIn(matches()), matchName);

TEST(TheWholeFights, BringEverySkillAndEveryKindIntoPlay) {
    std::set<int> fired;
    std::set<PetType> struck;
    for (const Match& match : matches()) {
        for (const SkillId skill : match.fires)
            fired.insert(toInt(skill));
        struck.insert(match.attacks.begin(), match.attacks.end());
    }
    std::set<int> everySkill;
    for (int id = toInt(ZhongJi); id <= toInt(DiYuLeiGuang); ++id)
        everySkill.insert(id);
    EXPECT_EQ(fired, everySkill);
    EXPECT_EQ(struck,
              (std::set{ShaYu, GuangChong, MoGu, HuoChong, AnChong, WeiSuoShou, ShuGuai, BianFu, NvWu}));
}

} // namespace
} // namespace tilewander

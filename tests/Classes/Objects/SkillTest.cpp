/*
 * Plays whole rounds of a real fight with chosen skills on either side and checks that each round
 * ends once and leaves the right effects behind. The fixture opens the first level, waits until
 * the fight awaits a move and then starts collecting log lines. A test calls equip() to set a
 * fighter's skills, then playRound() to run the round and watch for anything that goes on after
 * it. Effects are read from the fighters, their armatures and the collected lines, which prove
 * that a skill did act.
 */
#include "Classes/Scenes/Battles.h"
#include "Core/Global.h"
#include "Core/UserData.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tilewander {
namespace {

// Far more than the fighters should lose in a test, so that no round is cut short by a death.
constexpr int endlessLife = 1'000'000;

/// A fight of the first level against its first monster, whose fighters cannot die.
class AFightOfSkills : public testing::Test {
protected:
    AFightOfSkills() {
        UserData::getInstance()->readData();
        const PveConfig* record = PveConfig::getByTag(1);
        if (!record)
            throw std::runtime_error("the first level is missing");
        fight = showBattle(game, battleOfLevel(*record));
        game.waitUntil([this] { return fight->awaitsMove(); }, 60);
        // Set only once the fight awaits a move, so the lines of the opening are not collected.
        // The sink that was there before is kept for the destructor.
        previousSink = log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink set above captures this fixture, so it has to be replaced before the fixture's
    // members go.
    ~AFightOfSkills() override { log::setSink(previousSink); }

    Pet& hero() const { return fight->fighter(Side::Hero); }
    Pet& monster() const { return fight->fighter(Side::Monster); }

    /// Gives the fighter these skills, and life enough for any number of rounds.
    void equip(Side side, std::vector<SkillId> skills) {
        Pet& pet = fight->fighter(side);
        // Enlists the same fighter anew: level, attack, defence and types are read from it and
        // passed back, and just life and skills are replaced. Each call therefore also refills the
        // life.
        pet.enlist(side, PetStats{.level = pet.getLevel(),
                                  .life = endlessLife,
                                  .attack = pet.getAttackNum(),
                                  .defence = pet.getDefanceNum(),
                                  .attackType = pet.getAttackType(),
                                  .angerType = pet.getAngerType(),
                                  .skillIds = std::move(skills)});
        pet.equipSkills(fight->fighter(opposite(side)).getLevel());
    }

    /// Plays a round, and checks that it has ended for good: nobody acts until the next move.
    void playRound(std::string_view what) {
        // The round number must have risen by the time the round ends. The number and both lives
        // are then noted and compared again four seconds later, so a late hit or a second start of
        // the round shows up.
        const int round = fight->getRound();
        fight->startFight(fight->damageBase(Side::Hero));
        ASSERT_TRUE(game.runUntil([this] { return !fight->isRoundRunning(); }, 30)) << what << " never ends";
        const int ended = fight->getRound();
        EXPECT_GT(ended, round) << what;
        const int heroLife = hero().getCurrentBloodNum();
        const int monsterLife = monster().getCurrentBloodNum();
        game.run(4);
        EXPECT_FALSE(fight->isRoundRunning()) << what;
        EXPECT_EQ(fight->getRound(), ended) << what;
        EXPECT_EQ(hero().getCurrentBloodNum(), heroLife) << what << " goes on after the round";
        EXPECT_EQ(monster().getCurrentBloodNum(), monsterLife) << what << " goes on after the round";
        EXPECT_TRUE(fight->awaitsMove()) << what;
    }

    int marksOn(const Pet& pet, std::string_view armature) const {
        // Looks at the direct children of the pet's armature only. Hidden marks are left out, and
        // children that are not armatures fail the cast and do not count.
        return static_cast<int>(
            std::ranges::count_if(pet.getArmature()->getChildren(), [&](const auto& child) {
                const auto* mark = dynamic_cast<const Armature*>(child.get());
                return mark && mark->isVisible() && mark->getArmatureName() == armature;
            }));
    }

    int linesWith(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    playtest::Driver game{{.launch = false}};
    GameScene* fight = nullptr;
    // Grows through the whole test and is not emptied between rounds, so linesWith() counts from
    // the start of the test.
    std::vector<std::string> lines;
    log::Sink previousSink;
};

TEST_F(AFightOfSkills, EndsEachRoundOnceWhateverActiveSkillTheHeroCasts) {
    const struct {
        SkillId skill;
        std::string_view mark; ///< What it leaves on the monster, once however often it is cast.
    } actives[] = {
        {SkillId::HongLiu, {}}, {SkillId::PoJia, "pojia"},   {SkillId::BuXue, {}},
        {SkillId::ZhuoRe, {}},  {SkillId::CanFei, "canfei"}, {SkillId::DuGong, "dugong"},
        {SkillId::JianRen, {}}, {SkillId::XuShi, {}},        {SkillId::CuiMian, "cuimian"},
        {SkillId::LieYan, {}},  {SkillId::DiYuLeiGuang, {}},
    };
    equip(Side::Monster, {});
    for (const auto& [skill, mark] : actives) {
        const std::string what = "skill " + std::to_string(toInt(skill));
        equip(Side::Hero, {skill});
        // The second cast meets a monster that may still bear the first one's mark, which is how a
        // doubled mark would be found.
        for (int cast = 0; cast < 2; ++cast) {
            // Has to be set before each round, since the round takes it back, as the check after
            // it confirms.
            hero().setPlayActive(true);
            playRound(what);
            EXPECT_FALSE(hero().getPlayActive()) << what;
        }
        if (!mark.empty()) {
            // Poison shows as a haze and its bubbles.
            EXPECT_LE(marksOn(monster(), mark), mark == "dugong" ? 2 : 1) << what;
        }
        // Keeps one skill's marks from being counted with the next one's.
        monster().clearEffects();
    }
}

TEST_F(AFightOfSkills, EndsEachRoundOnceWhateverActiveSkillTheMonsterCasts) {
    equip(Side::Hero, {});
    for (const SkillId skill :
         {SkillId::HongLiu, SkillId::PoJia, SkillId::BuXue, SkillId::ZhuoRe, SkillId::CanFei, SkillId::DuGong,
          SkillId::JianRen, SkillId::XuShi, SkillId::CuiMian, SkillId::LieYan, SkillId::DiYuLeiGuang}) {
        // The round condition is read after this, because it has to be that of the skill just
        // given.
        equip(Side::Monster, {skill});
        // One of these rounds is the monster's to cast in.
        const int every = monster().getRoundCondition();
        // With zero the loop would play no round and the skill would pass untested.
        ASSERT_GT(every, 0) << toInt(skill);
        for (int round = 0; round < every; ++round)
            playRound("monster's skill " + std::to_string(toInt(skill)));
        hero().clearEffects();
    }
    // The casts did come: the armour break and the cripple name their hits.
    EXPECT_GT(linesWith("破甲3"), 0);
    EXPECT_GT(linesWith("残废"), 0);
}

TEST_F(AFightOfSkills, EndsEachRoundOnceThroughSecondAttacksCountersDodgesAndStuns) {
    const struct {
        std::vector<SkillId> hero;
        std::vector<SkillId> monster;
    } matches[] = {
        {{SkillId::LianJi, SkillId::FanJi}, {SkillId::XuanYun, SkillId::DuoShan}},
        {{SkillId::JiYun, SkillId::DuoShan}, {SkillId::SuGong, SkillId::NiXi}},
        {{SkillId::XiXue, SkillId::NiXi}, {SkillId::ShiXue, SkillId::FanJi}},
        {{SkillId::BaoJi}, {SkillId::ZhongJi, SkillId::ShenDun}},
    };
    // A fixed seed makes the chance draws repeat, so the counts of log lines at the end do not
    // hang on luck.
    engine::chance::seed(7);
    for (const auto& [heroSkills, monsterSkills] : matches) {
        equip(Side::Hero, heroSkills);
        equip(Side::Monster, monsterSkills);
        for (int round = 0; round < 10; ++round)
            playRound("round " + std::to_string(fight->getRound() + 1));
    }
    // The passives did have their say.
    EXPECT_GT(linesWith("LIAN_JI") + linesWith("SU_GONG"), 0);
    EXPECT_GT(linesWith("DUO_SHAN"), 0);
    EXPECT_GT(linesWith("passive_attack index"), 0);
}

TEST_F(AFightOfSkills, LetsAFirmMonsterShrugOffTheHerosPoisonAndSleepButNotAFirmHeroTheMonsters) {
    equip(Side::Monster, {SkillId::QiangZhuang});
    for (const SkillId skill : {SkillId::DuGong, SkillId::CuiMian}) {
        equip(Side::Hero, {skill});
        hero().setPlayActive(true);
        playRound("the hero's skill " + std::to_string(toInt(skill)));
        EXPECT_FALSE(monster().isPoisoned()) << toInt(skill);
        EXPECT_EQ(monster().getDebuffType(), SkillId::None) << toInt(skill);
    }

    // A monster's poison asks nothing of the hero's passives.
    equip(Side::Hero, {SkillId::QiangZhuang});
    equip(Side::Monster, {SkillId::DuGong});
    const int every = monster().getRoundCondition();
    // Also guards the remainder below against a division by zero.
    ASSERT_GT(every, 0);
    // Stops one short of a multiple of the period: with a period of 3, at round 2, 5 or 8. The
    // round played next is then the one in which the monster casts.
    while (fight->getRound() % every != every - 1)
        playRound("waiting for the monster's poison");
    playRound("the monster's poison");
    EXPECT_TRUE(hero().isPoisoned());
}

TEST_F(AFightOfSkills, KeepsAFrozenMonsterSilentForTheTwoRoundsAfterTheFreeze) {
    equip(Side::Hero, {});
    equip(Side::Monster, {});
    playRound("a round before the freeze");
    // The freeze is counted from the round just ended, so the index is set before yingzhi() is
    // called. The hero's life must then hold for two rounds and drop in the third.
    monster().setYingZhiIndex(fight->getRound());
    monster().setbIceIng(true);
    monster().yingzhi();
    const int life = hero().getCurrentBloodNum();
    for (int round = 0; round < 2; ++round) {
        playRound("a frozen round");
        EXPECT_EQ(hero().getCurrentBloodNum(), life) << "the frozen monster answered";
    }
    playRound("the thaw");
    EXPECT_LT(hero().getCurrentBloodNum(), life) << "the thawed monster did not answer";
    EXPECT_EQ(monster().getYingZhiIndex(), Pet::notFrozen);
}

TEST_F(AFightOfSkills, ClosesInOnTheArmourBreakOnlyOnceItsFirstArrowsHaveStruck) {
    equip(Side::Monster, {});
    equip(Side::Hero, {SkillId::PoJia});
    hero().setPlayActive(true);
    // Started directly, not through playRound(), because the test has to stop in the middle of the
    // round.
    fight->startFight(fight->damageBase(Side::Hero));
    // A scale above 1 is the close-up. At that moment the first two hits must be in the log and
    // the third must not.
    ASSERT_TRUE(game.runUntil([this] { return fight->getScale() > 1; }, 30)) << "no close-up";
    EXPECT_GT(linesWith("破甲1"), 0);
    EXPECT_GT(linesWith("破甲2"), 0);
    EXPECT_EQ(linesWith("破甲3"), 0);
    ASSERT_TRUE(game.runUntil([this] { return !fight->isRoundRunning(); }, 30));
    game.run(1);
    EXPECT_EQ(fight->getScale(), 1);
}

} // namespace
} // namespace tilewander

/*
 * Fixes the numbers of a fight and the speaking order of its prologue. Skill values come from a
 * pair of coefficients and a fighter's side, level and training, and strikeDamage then joins such
 * a value to the caster's base. The remaining tests hold the thresholds for chances, stars, pet
 * skills and drops, mostly with a pair of inputs on either side of a limit.
 */
#include "Rules/Fight.h"
#include "Rules/Prologue.h"

#include <gtest/gtest.h>

namespace tilewander::rules {
namespace {

using enum Side;

TEST(FightRules, SkillsGrowWithTrainingForHeroesAndWithLevelForMonsters) {
    constexpr Coefficients skill{2.5f, 1.5f};
    // Training 4 adds three steps of growth for a hero: (2.5 + 3 * 1.5) * 14 = 98. The whole
    // variant cuts both coefficients to integers first, which gives (2 + 3 * 1) * 14 = 70.
    EXPECT_FLOAT_EQ(skillValue(skill, {Hero, 14, 4}), 98);
    EXPECT_FLOAT_EQ(skillValue(skill, {Monster, 14, 4}), 77);
    EXPECT_EQ(wholeSkillValue(skill, {Hero, 14, 4}), 70);

    EXPECT_EQ(sleepRounds({Hero, 50, 3}, 11, 2), 2);
    EXPECT_EQ(sleepRounds({Hero, 50, 3}, 10, 2), 3);
    EXPECT_EQ(sleepRounds({Monster, 1}, 50, 2), 3);

    // The percentage is the first coefficient plus the second times training or level: 10 + 3 * 2
    // = 16% of 1000 for the hero, 10 + 8 * 2 = 26% for the monster. At level 9 against 9 the
    // monster gets half instead.
    EXPECT_EQ(reviveAmount({10, 2}, {Hero, 50, 3}, 4, 1000), 160);
    EXPECT_EQ(reviveAmount({10, 2}, {Monster, 8}, 9, 1000), 260);
    EXPECT_EQ(reviveAmount({10, 2}, {Monster, 9}, 9, 1000), 500);
}

TEST(FightRules, PassiveChanceFallsAsTheOpponentOutgrowsTheSkill) {
    EXPECT_NEAR(passiveChance({Hero, 99, 1}, 30, 2), 2752.5, 0.01);
    // The best chance is 10000 divided by the last argument, here 10000 / 4.
    EXPECT_FLOAT_EQ(passiveChance({Hero, 1, 9}, 30, 4), 2500);
    EXPECT_FLOAT_EQ(passiveChance({Monster, 10}, 30, 2), 3000);
    EXPECT_FLOAT_EQ(passiveChance({Monster, 1}, 80, 2), 0.01f);
    // The monsters after the first keep their best chance whatever the levels, and have no floor.
    EXPECT_FLOAT_EQ(laterMonsterPassiveChance(4), 2500);
    // Only the whole part of a chance counts, and the roll must be below it. The floor of 0.01
    // therefore does not fire even on a roll of 0.
    EXPECT_FALSE(chanceFires(0.01f, 0));
    EXPECT_TRUE(chanceFires(2500, 2499));
    EXPECT_FALSE(chanceFires(2500, 2500));
}

// Fractions are dropped, not rounded: 98.9 + 40 gives 138. For the monster's HongLiu the sum is
// 77.6 + 2 * 40, cut to 157.
TEST(FightRules, ActiveStrikesAddTheirValueToTheCastersBase) {
    constexpr Coefficients torrent{2.5f, 1.5f};
    const float monsterValue = skillValue(torrent, {Monster, 14, 1}); // (2.5 + 2 * 1.5) * 14 = 77
    const int wholeValue = wholeSkillValue(torrent, {Hero, 14, 4});   // (2 + 3 * 1) * 14 = 70
    const struct {
        SkillId skill;
        Side caster;
        float value;
        int base;
        int damage;
    } cases[] = {
        {SkillId::HongLiu, Hero, 98.9f, 40, 138},
        {SkillId::HongLiu, Monster, monsterValue + 0.6f, 40, 157}, // the base counts twice
        {SkillId::ZhuoRe, Monster, monsterValue + 0.6f, 40, 117},
        {SkillId::LieYan, Hero, static_cast<float>(wholeValue), 10, 80},
        {SkillId::DiYuLeiGuang, Monster, 0, 10, 10},
    };
    for (const auto& [skill, caster, value, base, damage] : cases)
        EXPECT_EQ(strikeDamage(skill, caster, value, base), damage) << toInt(skill);
}

TEST(FightRules, ThresholdsOfDamageBaseAndStars) {
    EXPECT_EQ(damageBase(20, 20), 10);
    EXPECT_EQ(damageBase(23, 20), 3);
    // Half the life left is enough for three stars and a quarter for two, both limits included.
    for (const auto& [life, stars] : {std::pair{50, 3}, {49, 2}, {25, 2}, {24, 1}})
        EXPECT_EQ(starsFor(life, 100), stars) << life;
}

// The slots open at stages 1, 3 and 4. A guided fight gives the first skill alone, even at stage
// 5, and a slot holding None is skipped without leaving a gap in the list.
TEST(FightRules, APetBringsMoreSkillsAsItsStageRises) {
    using enum SkillId;
    constexpr std::array slots{ZhongJi, BuXue, JiYun};
    const struct {
        int stage;
        bool guided;
        std::vector<SkillId> skills;
    } cases[] = {
        {0, false, {}},
        {1, false, {ZhongJi}},
        {2, false, {ZhongJi}},
        {3, false, {ZhongJi, BuXue}},
        {4, false, {ZhongJi, BuXue, JiYun}},
        {5, true, {ZhongJi}},
    };
    for (const auto& [stage, guided, skills] : cases)
        EXPECT_EQ(skillsAtStage(slots, stage, guided), skills) << "stage " << stage;
    EXPECT_EQ(skillsAtStage({None, BuXue, None}, 5, false), std::vector{BuXue});
}

TEST(FightRules, EveryDropHasAMonsterThatCarriesIt) {
    const struct {
        int monsters;
        // Monsters are numbered from 1, and the length of this list is also the number of drops
        // passed in.
        std::vector<int> carriers;
    } cases[] = {{1, {1, 1, 1}}, {2, {1, 2}}, {3, {1}},       {3, {1, 2}},   {4, {2}},
                 {4, {2, 3}},    {5, {2, 4}}, {2, {2, 2, 2}}, {4, {4, 4, 4}}};
    for (const auto& [monsters, carriers] : cases) {
        const int drops = static_cast<int>(carriers.size());
        for (int drop = 0; drop < drops; ++drop)
            EXPECT_EQ(monsterForDrop(drop, drops, monsters), carriers[drop]) << monsters << " monsters";
    }
}

TEST(Prologue, TheRecordDecidesWhoSpeaksFirstAndWhoAnswers) {
    using enum PetType;
    using enum PrologueType;
    EXPECT_EQ(prologueTopic(MoGu, MoGu, true), twinsTopic);
    EXPECT_EQ(prologueTopic(MoGu, NvWu, true), NvWu);
    EXPECT_EQ(prologueTopic(MoGu, BianFu, true), MoGu);

    // A topic equal to the third argument belongs to the hero, as does twinsTopic; any other is
    // the monster's. The owner speaks first for Opens and second for Answers.
    EXPECT_EQ(prologueSpeakers(BianFu, Monologue, MoGu, true), std::vector{Monster});
    EXPECT_EQ(prologueSpeakers(MoGu, Opens, MoGu, false), (std::vector{Hero, Monster}));
    EXPECT_EQ(prologueSpeakers(MoGu, Answers, MoGu, true), (std::vector{Monster, Hero}));
    EXPECT_EQ(prologueSpeakers(twinsTopic, Monologue, MoGu, true), std::vector{Hero});
}

} // namespace
} // namespace tilewander::rules

/*
 * Pins down the arithmetic of a blow through two tables. The first gives isRestrain a round amount
 * of 1000, so that the expected figure reads as a share of the blow. The second sends whole Hit
 * values through resolve, where auras, shields, boosts, skills and restraint act together and
 * their order decides the result. A positive amount is damage and a negative one is healing.
 */
#include "Rules/Damage.h"

#include <gtest/gtest.h>

namespace tilewander::rules {
namespace {

using enum AttackType;
using enum SkillId;

// The full swing is 30%, so 1300 or 700. A winner of lower level gains less: 160 at a gap of 3, 20
// at 9 and nothing at 10, while a higher level adds nothing to the 30%. A loser of higher level
// loses less: 100 at a gap of 5 and nothing at 12.
TEST(Restraint, WinningTypeGainsAndLosingTypeLosesByTheLevelGap) {
    const struct {
        Combatant attacker, defender;
        int expected;
    } cases[] = {
        {{Rock, 10}, {Rock, 30}, 1000},     {{Rock, 10}, {Scissors, 10}, 1300},
        {{Scissors, 10}, {Paper, 3}, 1300}, {{Paper, 10}, {Rock, 13}, 1160},
        {{Paper, 10}, {Rock, 19}, 1020},    {{Paper, 10}, {Rock, 20}, 1000},
        {{Scissors, 10}, {Rock, 10}, 700},  {{Rock, 15}, {Paper, 10}, 900},
        {{Rock, 5}, {Paper, 10}, 700},      {{Paper, 22}, {Scissors, 10}, 1000},
    };
    for (const auto& [attacker, defender, expected] : cases)
        EXPECT_EQ(isRestrain(attacker, defender, 1000).amount, expected)
            << "levels " << attacker.level << " against " << defender.level;
}

// The order of the steps shows in the figures: rock immunity cuts 90 to 1 and the boost then makes
// 41, whereas a boost added first would be swallowed by the aura.
TEST(DamageChain, GivesTheHandWorkedFigures) {
    constexpr Side hero = Side::Hero;
    const struct {
        const char* name;
        // Fields that a case leaves out keep the defaults of Hit, and the cases lean on them: the
        // attacker is then rock and the target a monster.
        Hit hit;
        // A heal or drain ends at 0 at the most: -100 + 150 would be 50 and is held at 0.
        int expected;
    } cases[] = {
        {"iron wall at 30 energy", {.amount = 900, .energy = 30, .aura = TieBi}, 1},
        {"iron wall at 31 energy", {.amount = 900, .energy = 31, .aura = TieBi}, 900},
        {"scissors immunity",
         {.amount = 90, .attacker = {Scissors}, .defender = {Scissors}, .aura = WuMian},
         1},
        {"scissors immunity against rock", {.amount = 90, .aura = WuMian}, 90},
        {"rock immunity", {.amount = 90, .aura = MoMian}, 1},
        {"divine shield, normal attack", {.amount = 90, .isNormal = true, .aura = ShenDun}, 1},
        {"divine shield, skill", {.amount = 90, .aura = ShenDun}, 90},
        {"auras do not guard heroes", {.target = hero, .amount = 90, .isNormal = true, .aura = ShenDun}, 90},
        {"a boost comes after the aura", {.amount = 90, .aura = MoMian, .boost = 40}, 41},
        {"poison passes everything", {.amount = 50, .shapedBy = DuGong, .aura = MoMian, .shield = 30}, 50},
        {"a stronger shield leaves 1", {.amount = 20, .shield = 30}, 1},
        {"an equal shield leaves 0", {.amount = 30, .shield = 30}, 0},
        {"(200 - 30 + 15 - 25 + 40) * 1.5 * 1.3",
         {.amount = 200,
          .shapedBy = BaoJi,
          .coefficient = 1.5f,
          .defender = {Scissors},
          .shield = 30,
          .armourBreak = 15,
          .cripple = 25,
          .boost = 40},
         390},
        {"an empty hit on a monster takes the boost", {.amount = 0, .boost = 40}, 40},
        {"an empty hit on a hero stays empty", {.target = hero, .amount = 0, .boost = 40}, 0},
        {"a drain goes by the biter's type: 200 * 1.3 * 50%",
         {.amount = 200, .shapedBy = XiXue, .coefficient = 50, .attacker = {Scissors}},
         -130},
        {"a monster's heal is restrained", {.amount = -100, .shapedBy = BuXue, .defender = {Paper}}, -70},
        {"a hero's is not", {.target = hero, .amount = -100, .shapedBy = BuXue, .defender = {Paper}}, -100},
        {"an aura leaves a heal alone", {.amount = -100, .shapedBy = BuXue, .aura = TieBi}, -100},
        {"and a drain", {.amount = 200, .shapedBy = ShiXue, .coefficient = 50, .aura = MoMian}, -100},
        {"the foe's boost cannot make a heal hurt", {.amount = -100, .shapedBy = BuXue, .boost = 150}, 0},
        {"nor a shield a drain", {.amount = 20, .shapedBy = XiXue, .coefficient = 50, .shield = 80}, 0},
    };
    for (const auto& [name, hit, expected] : cases)
        EXPECT_EQ(resolve(hit).amount, expected) << name;
}

} // namespace
} // namespace tilewander::rules

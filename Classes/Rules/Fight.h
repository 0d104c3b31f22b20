#pragma once

#include "Rules/Ids.h"

#include <array>
#include <vector>

namespace tilewander {

/// The player's battle team, or the level's monsters.
enum class Side { Hero, Monster };

constexpr Side opposite(Side side) {
    return side == Side::Hero ? Side::Monster : Side::Hero;
}

/// When a passive skill is consulted.
enum class PassiveSlot { AlwaysOn = 1, OnAttack = 2, WhenHit = 3, OnDeath = 4 };

} // namespace tilewander

namespace tilewander::rules {

/// The energy at which a hero deals exactly its damage base.
constexpr int referenceEnergy = 30;
/// Passive skills fire so many times in this many.
constexpr int chanceScale = 10000;

/// A skill's strength and its growth per step of training.
struct Coefficients {
    float base = 0;
    float growth = 0;
};

/// Who uses a skill. A hero's skill grows with its training, a monster's with every fifth level.
struct Caster {
    Side side = Side::Hero;
    int level = 1;
    int skillLevel = 1;
};

float skillValue(Coefficients skill, Caster caster);
/// The skill value with both coefficients cut to whole numbers first.
int wholeSkillValue(Coefficients skill, Caster caster);

/// The chance of a passive that at best fires once in `oneIn` times; it falls as the opponent outgrows it.
float passiveChance(Caster caster, int opponentLevel, int oneIn);
/// The chance for the second and later monsters of a level, whom the hero's level does not weaken.
float laterMonsterPassiveChance(int oneIn);
/// `roll` is 0 to chanceScale - 1.
bool chanceFires(float chance, int roll);

/// What an active strike deals: its skill value on top of the caster's damage base. A monster's torrent
/// counts its base twice.
int strikeDamage(SkillId skill, Side caster, float value, int damageBase);
/// The rounds for which a sleep lasts; `tableRounds` holds against a monster that outranks the skill.
int sleepRounds(Caster caster, int targetLevel, int tableRounds);
/// The life that the revive passive gives back.
int reviveAmount(Coefficients skill, Caster caster, int opponentLevel, int maxLife);

/// The skills of a pet's three slots that it brings to a fight at its stage; the scripted first fight
/// allows only the first.
std::vector<SkillId> skillsAtStage(const std::array<SkillId, 3>& slots, int stage, bool guided);

int damageBase(int attack, int defence);
int heroHit(int damageBase, int energy);
/// The energy that one cleared piece gives.
int pieceEnergy(int scorePlusIndex);
int starsFor(int lifeLeft, int totalLife);

/// The monster, counted from 1, whose death lets drop number `drop` (from 0) of `dropCount` fall.
int monsterForDrop(int drop, int dropCount, int monsterCount);
/// Whether a loot with a chance per 100 drops on a level won before; `roll` is 0 to 99.
bool lootSurvives(int chance, int vipLevel, int roll);

} // namespace tilewander::rules

#pragma once

#include "Rules/Fight.h"

#include <optional>
#include <vector>

namespace tilewander::rules {

/// What restraint needs to know of a fighter.
struct Combatant {
    AttackType type = AttackType::Rock;
    int level = 1;
};

/// How the attacker's type stands to the defender's.
enum class Restraint { Even, Advantage, Disadvantage };

struct Restrained {
    Restraint restraint = Restraint::Even;
    int amount = 0;
};

/// The share by which a hit changes, when the winning type is so many levels below the losing one.
float getRestrainFactor(int levelDifference);
Restrained isRestrain(Combatant attacker, Combatant defender, int amount);

/// One change to a fighter's life, with everything that bears on it.
struct Hit {
    Side target = Side::Monster;
    int amount = 0;
    bool isNormal = false;
    SkillId shapedBy = SkillId::None; ///< A critical hit, counter, heal, drain or poison tick.
    float coefficient = 1;            ///< The first coefficient of that skill.
    int energy = 0;                   ///< What the board gave the hero this round.
    Combatant attacker{};
    Combatant defender{};
    SkillId aura = SkillId::None; ///< The defender's always-on passive.
    // The value of each effect that is in force.
    std::optional<int> shield{};
    std::optional<int> armourBreak{};
    std::optional<int> cripple{};
    std::optional<int> boost{};
};

struct Damage {
    int amount = 0;                         ///< Negative for a heal.
    std::vector<SkillId> effects{};         ///< The auras, buffs and debuffs that had a say, in order.
    std::optional<Restrained> restrained{}; ///< Empty when types played no part.
};

/// The damage chain. A heal or a drain never comes out as damage.
Damage resolve(const Hit& hit);

} // namespace tilewander::rules

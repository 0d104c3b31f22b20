/*
 * Turns one hit into its final change of life. resolve passes a Damage through a fixed chain: aura
 * and effects, the lift of negative damage, the skill's multiplier, then restraint by type and
 * level. Each step works on the amount the one before it left, so reordering them changes the
 * results.
 */
#include "Rules/Damage.h"

#include <algorithm>
#include <array>

namespace tilewander::rules {
namespace {

// Type n beats n + 1, and 2 beats 0.
bool beats(AttackType one, AttackType other) {
    return (toInt(one) + 1) % 3 == toInt(other);
}

bool isDrain(SkillId skill) {
    return skill == SkillId::XiXue || skill == SkillId::ShiXue;
}

bool isHeal(SkillId skill) {
    return skill == SkillId::BuXue || isDrain(skill);
}

bool multiplies(SkillId skill) {
    using enum SkillId;
    return skill == ZhongJi || skill == BaoJi || skill == FanJi || skill == NiXi;
}

bool auraBlocks(const Hit& hit) {
    if (hit.target != Side::Monster || isHeal(hit.shapedBy))
        return false;
    switch (hit.aura) {
    case SkillId::TieBi: return hit.energy <= referenceEnergy;
    case SkillId::WuMian: return hit.attacker.type == AttackType::Scissors;
    case SkillId::MoMian: return hit.attacker.type == AttackType::Rock;
    case SkillId::ShenDun: return hit.isNormal;
    default: return false;
    }
}

void applyEffects(const Hit& hit, Damage& damage) {
    if (auraBlocks(hit)) {
        // The aura sets the amount before the other effects count, so a blocked hit with a boost
        // of 20 still deals 21.
        damage.amount = 1;
        damage.effects.push_back(hit.aura);
    }
    const auto apply = [&](SkillId effect, std::optional<int> value, int sign) {
        if (!value)
            return;
        damage.amount += sign * *value;
        damage.effects.push_back(effect);
    };
    apply(SkillId::JianRen, hit.shield, -1);
    apply(SkillId::PoJia, hit.armourBreak, +1);
    apply(SkillId::CanFei, hit.cripple, -1);
    apply(SkillId::XuShi, hit.boost, +1);
}

void restrain(Combatant attacker, Combatant defender, Damage& damage) {
    damage.restrained = isRestrain(attacker, defender, damage.amount);
    damage.amount = damage.restrained->amount;
}

} // namespace

float getRestrainFactor(int levelDifference) {
    constexpr std::array factors{0.3f, 0.25f, 0.2f, 0.16f, 0.13f, 0.1f, 0.08f, 0.06f, 0.04f, 0.02f};
    constexpr int ignoringLevels = 9999;
    // A winner above the loser's level gets the full share. A gap of 3 gives 0.16, and one of 10
    // or more gives 0.
    if (levelDifference < 0 || levelDifference == ignoringLevels)
        return factors.front();
    return levelDifference < std::ssize(factors) ? factors[levelDifference] : 0;
}

Restrained isRestrain(Combatant attacker, Combatant defender, int amount) {
    const auto changedBy = [whole = static_cast<float>(amount)](float share) {
        return static_cast<int>(whole + whole * share);
    };
    // The gap is the loser's level less the winner's, whoever attacks. A winning attacker of level
    // 4 against level 5 turns 100 into 125; a losing attacker of level 5 against level 4 turns it
    // into 75.
    if (beats(attacker.type, defender.type))
        return {Restraint::Advantage, changedBy(getRestrainFactor(defender.level - attacker.level))};
    if (beats(defender.type, attacker.type))
        return {Restraint::Disadvantage, changedBy(-getRestrainFactor(attacker.level - defender.level))};
    return {Restraint::Even, amount};
}

Damage resolve(const Hit& hit) {
    Damage damage{.amount = hit.amount};
    // Leaving here keeps a boost or an armour break from making damage out of an empty hit.
    if (hit.target == Side::Hero && hit.amount == 0)
        return damage;

    if (hit.shapedBy != SkillId::DuGong)
        applyEffects(hit, damage);
    // Heals are exempt, since a negative amount is their normal result.
    if (damage.amount < 0 && !isHeal(hit.shapedBy))
        damage.amount = 1;
    if (multiplies(hit.shapedBy))
        damage.amount = static_cast<int>(static_cast<float>(damage.amount) * hit.coefficient);

    if (isDrain(hit.shapedBy)) {
        // The fighter that is healed is the one that bit.
        restrain(hit.defender, hit.attacker, damage);
        // The coefficient is a percentage here, not a factor: 125 after restraint at 20 becomes a
        // heal of -25.
        damage.amount = static_cast<int>(static_cast<float>(-damage.amount) * hit.coefficient / 100);
    } else if (hit.shapedBy != SkillId::BuXue || hit.target == Side::Monster) {
        restrain(hit.attacker, hit.defender, damage);
    }
    if (isHeal(hit.shapedBy))
        damage.amount = std::min(damage.amount, 0);
    return damage;
}

} // namespace tilewander::rules

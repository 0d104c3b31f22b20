/*
 * Fills an opponent from its JSON row.
 */
#include "config/MonsterConfig.h"

#include "Rules/PetGrowth.h"

namespace tilewander {

bool MonsterConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    name = getString("name");
    level = getInt("level");
    // The number in the table must match one of the enum's values, since the conversion does not
    // check it.
    res = PetType{getInt("res")};
    attackType = AttackType{getInt("attack_type")};
    hp = getInt("hp");
    attack = getInt("attack");
    defence = getInt("defence");
    skills = getNumbered<SkillId>("skill%d", rules::skillSlots);
    return true;
}

} // namespace tilewander

/*
 * Holds the table row of one opponent as plain public fields, which initWithValue() fills from
 * JSON; unlike a pet, it carries no saved progress.
 */
#pragma once

#include "Rules/Ids.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// An opponent in a level.
class MonsterConfig : public ConfigTable<MonsterConfig> {
public:
    static constexpr const char* fileName = "monster_config.json";

    bool initWithValue(const Json::Value& value) override;

    int id = 0;
    std::string name;
    int level = 0;
    PetType res = PetType::ShaYu;
    AttackType attackType = AttackType::Rock;
    int hp = 0;
    int attack = 0;
    int defence = 0;
    std::vector<SkillId> skills;
};

} // namespace tilewander

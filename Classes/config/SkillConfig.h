#pragma once

#include "Core/Saved.h"
#include "Rules/Ids.h"
#include "config/ConfigTable.h"

namespace tilewander {

/// A skill of pets and monsters, with the player's level of it, which all pets share.
class SkillConfig : public ConfigTable<SkillConfig, SkillId> {
public:
    static constexpr const char* fileName = "skill_config.json";

    bool initWithValue(const Json::Value& value) override;

    SkillId id = SkillId::None;
    std::string name;
    std::string resId; ///< The effect's armature; empty for none.
    std::string des;
    ItemId propId = ItemId::None; ///< The training material.
    int skillType = 0;
    int activePassive = 0;          ///< 1 for an active skill, 0 for a passive one.
    int cd1 = 0;                    ///< A monster casts an active skill in the rounds that this divides.
    int cd2 = 0;                    ///< A passive skill's slot.
    int probabilityCoefficient = 0; ///< At best a passive skill fires once in so many times.
    // Two values with their growth per level, truncated and exact.
    int coefficient1 = 0;
    int addCoefficient1 = 0;
    int coefficient2 = 0;
    int addCoefficient2 = 0;
    float coefficient1f = 0;
    float addCoefficient1f = 0;
    float coefficient2f = 0;
    float addCoefficient2f = 0;
    int type1 = 0; ///< With this or type3 set, the description shows decimals.
    int type2 = 0;
    int type3 = 0;
    int type4 = 0;
    std::string word; ///< The effect in short, with a placeholder for `number` grown by `add`.
    float number = 0;
    float add = 0;
    int type5 = 0; ///< When set, the word shows decimals.
    int type6 = 0; ///< When 1, the word counts levels in fives.
    int wordRes = 0;

    int getLevel() const { return level_.get(); }
    void setLevel(int level);

    std::string getWord(int level) const;
    /// The training material's picture; empty when there is none.
    std::string getPropIcon() const;
    /// The description, by the player's level of the skill or, for a monster, by the fighter's level alone.
    std::string getDes(int petLevel, bool byOwnLevel) const;
    /// The description headed by the skill's name.
    std::string getContext(int petLevel, bool byOwnLevel) const;

private:
    std::string describe(std::string text, int petLevel, bool byOwnLevel) const;

    Saved<int> level_;
};

} // namespace tilewander

/*
 * Loads a skill and turns its coefficients into the text that the player reads. Growth is linear:
 * a rank counted from 0 multiplies the step and is added to the base. The level is saved per skill
 * id, not per pet. getContext calls getDes, which hands a copy of the template to describe, where
 * it is rewritten and then filled in.
 */
#include "config/SkillConfig.h"

#include "Core/Event.h"
#include "Core/Lang.h"
#include "analytics/Analytics.h"

namespace tilewander {
namespace {

/// One level of a skill stands for this many levels of a fighter.
constexpr int levelsPerRank = 5;

float grown(float base, float perStep, int steps) {
    return base + static_cast<float>(steps) * perStep;
}

} // namespace

bool SkillConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = SkillId{getInt("id")};
    name = getString("name");
    resId = getString("res_id");
    des = getString("des");
    propId = ItemId{getInt("prop_id")};
    skillType = getInt("skill_type");
    activePassive = getInt("active_passive");
    cd1 = getInt("cd1");
    cd2 = getInt("cd2");
    probabilityCoefficient = getInt("probability_coefficient");
    coefficient1f = static_cast<float>(getDouble("skill_coefficient1"));
    addCoefficient1f = static_cast<float>(getDouble("add_coefficient1"));
    coefficient2f = static_cast<float>(getDouble("skill_coefficient2"));
    addCoefficient2f = static_cast<float>(getDouble("add_coefficient2"));
    type1 = getInt("type1");
    type2 = getInt("type2");
    type3 = getInt("type3");
    type4 = getInt("type4");
    word = getString("word");
    number = static_cast<float>(getDouble("number"));
    add = static_cast<float>(getDouble("add"));
    type5 = getInt("type5");
    type6 = getInt("type6");
    wordRes = getInt("word_res");
    // The cast cuts towards zero, so 1.8 becomes 1; the text is worked out from the exact floats.
    coefficient1 = static_cast<int>(coefficient1f);
    addCoefficient1 = static_cast<int>(addCoefficient1f);
    coefficient2 = static_cast<int>(coefficient2f);
    addCoefficient2 = static_cast<int>(addCoefficient2f);
    level_ = Saved<int>(Lang::format("skill%dLevel", id), 1);
    return true;
}

void SkillConfig::setLevel(int level) {
    // Only a set that returns true goes on to the event and the analytics.
    if (!level_.set(level))
        return;
    Event::post(Event::showPetHomePoint);
    analytics::event("115", Lang::format("%s%d级", name, level));
}

std::string SkillConfig::getWord(int level) const {
    if (type5 != 0)
        return Lang::format(word, grown(number, add, level - 1));
    // With type6 at 1, level 3 counts as 10 and so grows by 9 steps. Level 1 stays 1, as the
    // product would be 0 and give a step of -1.
    const int counted = type6 == 1 && level != 1 ? levelsPerRank * (level - 1) : level;
    return Lang::format(word, static_cast<int>(grown(number, add, counted - 1)));
}

std::string SkillConfig::getPropIcon() const {
    constexpr int smallBookPicture = 11;
    if (propId < ItemId::SmallSkillBook || propId > ItemId::LargeSkillBook)
        return "";
    // The smallest book gives img_11.png, and the id after it img_12.png.
    return Lang::format("img_%d.png", smallBookPicture + toInt(propId) - toInt(ItemId::SmallSkillBook));
}

std::string SkillConfig::getDes(int petLevel, bool byOwnLevel) const {
    return describe(des, petLevel, byOwnLevel);
}

std::string SkillConfig::getContext(int petLevel, bool byOwnLevel) const {
    return name + "：" + getDes(petLevel, byOwnLevel);
}

std::string SkillConfig::describe(std::string text, int petLevel, bool byOwnLevel) const {
    // By own level, level 1 is rank 0. Otherwise five fighter levels make a rank: 4 gives 0, 12
    // gives 2.
    const int rank = byOwnLevel ? getLevel() - 1 : petLevel / levelsPerRank;
    // Rank 2 yields "1-10". This must precede the formatting, or this %d would take the first
    // coefficient.
    replace(text, "1-%d", rank == 0 ? "1" : "1-" + Lang::formatInt(rank * levelsPerRank));
    const bool scalesWithPet = activePassive == 1;
    if (scalesWithPet) {
        // The longer phrase goes first, since the next replacement puts the level right after the
        // words and would break the match. At level 12 with a coefficient of 3 the result reads
        // 宠物等级12x3=36.
        replace(text, "宠物等级×%d", "宠物等级x%d=%d");
        replace(text, "宠物等级", "宠物等级" + Lang::formatInt(petLevel));
    }

    const float first = grown(coefficient1f, addCoefficient1f, rank);
    const float second = first * static_cast<float>(petLevel);
    const float third = grown(coefficient2f, addCoefficient2f, rank);
    const auto fill = [&](auto a, auto b, auto c) {
        // Only an active skill's text has a place for the product with the pet's level, so a
        // passive one skips the second value.
        return scalesWithPet ? Lang::format(text, a, b, c) : Lang::format(text, a, c);
    };
    if (type1 == 0 && type3 == 0)
        return fill(static_cast<int>(first), static_cast<int>(second), static_cast<int>(third));
    return fill(first, second, third);
}

} // namespace tilewander

/*
 * Checks the rules for reading tables and for looking things up in them, using small tables
 * written by each test. A table is read at its first use, so a test writes its rows before the
 * first lookup and a later rewrite has no effect. The cases cover damaged input, ranges and random
 * draws over sparse ids, lists built from numbered fields, level limits and skill texts.
 */
#include "Classes/config/SmallTables.h"
#include "Core/UserData.h"
#include "config/ChargeConfig.h"
#include "config/EggsAwardConfig.h"
#include "config/ExpConfig.h"
#include "config/GameAwardConfig.h"
#include "config/GameLootConfig.h"
#include "config/GuidanceConfig.h"
#include "config/MonsterConfig.h"
#include "config/PrologueConfig.h"
#include "config/PropConfig.h"
#include "config/PveConfig.h"
#include "config/SkillConfig.h"
#include "config/StrawManConfig.h"
#include "support/FaultLog.h"

using namespace tilewander;

namespace {

using Tables = SmallTables;

TEST_F(Tables, ForgiveMistypedFieldsAndRows) {
    table("monster", R"([{"id": 1, "hp": 5}, 7, [1], null, // a comment
        {"id": 3.0, "name": "real"}, {"id": 1, "hp": 6, "name": 4, "attack": "9", "level": 99999999999, "skill2": 8,
                                      "flags": [true, 1, "true", "True", 2]}])");
    // Two records remain. The entries that are not objects are skipped, and the second row with id
    // 1 takes the place of the first.
    ASSERT_EQ(MonsterConfig::all().size(), 2u);
    // An id written as 3.0 is not taken as an integer and reads as 0, so the row is found under 0
    // and not under 3.
    EXPECT_EQ(MonsterConfig::getByTag(0)->name, "real");
    EXPECT_EQ(MonsterConfig::getByTag(3), nullptr);
    const MonsterConfig& later = *MonsterConfig::getByTag(1);
    // A value of the wrong type or too large for an int becomes the default: the name 4 reads as
    // empty, and the attack "9" and the huge level as 0.
    EXPECT_EQ(std::tie(later.hp, later.name, later.attack, later.level), std::tuple(6, "", 0, 0));
    EXPECT_THAT(later.skills, ElementsAre(SkillId::DuoShan));
    // The values true, 1 and "true" count as true. "True" and 2 do not, and index 5 lies past the
    // end of the list and gives false.
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(JsonUtil::getBool(later.at("flags"), index), index < 3) << index;
}

TEST_F(Tables, ThatCannotBeReadAreEmptyForGoodAndDrawNothing) {
    // Both expectations stand before the first lookups, because that is when the tables are read
    // and the faults are logged.
    const ExpectFault damagedLevels("table exp_config.json is damaged");
    const ExpectFault damagedPrologue("table prologue_config.json is damaged");
    // This is valid JSON, but its top level is an object where a list of rows is needed.
    table("exp", R"({"first": {"level": 1}})");
    // Thousands of unclosed brackets test deep nesting together with broken syntax.
    table("prologue", std::string(5000, '['));
    EXPECT_EQ(ExpConfig::getByTag(1), nullptr);
    // The text is sound now, but the failed read is remembered and the table stays empty.
    table("exp", R"([{"level": 1}])");
    EXPECT_EQ(ExpConfig::getByTag(1), nullptr);

    EXPECT_EQ(PrologueConfig::getPrologueByTag(PetType::ShaYu), nullptr);
    EXPECT_EQ(StrawManConfig::getRandomDialogue(1), "");
    EXPECT_EQ(EggsAwardConfig::getEggsRewardItem(), PveRewardItem{});
    EXPECT_EQ(GameAwardConfig::getGameRewardItem(1, 0), PveRewardItem{});
}

TEST_F(Tables, AreScannedInIdOrderPastMissingIds) {
    // Row 4 comes first by id although it is second in the text. Round 3 lies in both ranges and
    // stops at row 4, which has no probability, so nothing drops. Round 4 lies in row 9 alone.
    table("game_loot",
          R"([{"id": 9, "begin": 1, "end": 9, "probability": 100}, {"id": 4, "begin": 1, "end": 3}])");
    table(
        "game_award",
        R"([{"id": 5, "type": 1, "begin": 2, "end": 2, "loot3": 1, "proid3": 3002, "number3": 4, "loot12": 99}])");
    table("guidance", R"([{"id": 9, "guideline": 3, "point": 2}, {"id": 7, "guideline": 3, "point": 2},
        {"id": 8, "guideline": 3, "point": 1}, {"id": 122, "guideline": 3, "first": 1}])");
    // The draws are random, so many repetitions are needed to show that the result never varies.
    for (int draw = 0; draw < 300; ++draw) {
        ASSERT_EQ(GameLootConfig::getByRoundAndType(3, 0), nullptr);
        ASSERT_EQ(GameLootConfig::getByRoundAndType(4, 0), GameLootConfig::getByTag(9));
        ASSERT_EQ(GameAwardConfig::getGameRewardItem(2, 1), (PveRewardItem{ItemId::MediumPotion, 4}));
    }
    // Rows 9 and 7 both fit, and the lower id wins whatever their order in the text.
    EXPECT_EQ(GuidanceConfig::getKeyPoint(3)->id, 7);
    EXPECT_EQ(GuidanceConfig::getRestorePoint(3)->id, 8);
    EXPECT_EQ(GuidanceConfig::getEnterPoint(3), nullptr);
}

TEST_F(Tables, KeepOnlyWhatARowReallyLists) {
    table("charge", R"([{"tag": 1, "diamondNum": 60, "propId1": 2001, "propId2": 2002, "num2": 3}])");
    // The first prop has an id but no number and is left out, while the diamonds and the second
    // prop stay.
    EXPECT_THAT(ChargeConfig::getByTag(1)->items,
                ElementsAre(ObjectItem{ItemId::Diamond, 60}, ObjectItem{ItemId::MediumSkillBook, 3}));

    // A loot that never drops keeps its place, so that the next one keeps its own chance.
    table("pve", R"([{"id": 1, "monster1": 11, "monster3": 13, "loot1": 3002, "loot2": 3001,
                      "loot2_probability": 40, "loot3": 3003, "loot3_probability": 25}])");
    PveConfig& level = *PveConfig::getByTag(1);
    // The gap left by monster2 closes up, unlike a loot without a probability, which keeps its
    // place with 0.
    EXPECT_THAT(level.monsters, ElementsAre(11, 13));
    EXPECT_THAT(level.loots, ElementsAre(ItemId::MediumPotion, ItemId::SmallPotion, ItemId::LargePotion));
    EXPECT_THAT(level.lootProbabilities, ElementsAre(0, 40, 25));
    level.setStar(3);
    // A lower result does not replace a better one.
    level.setStar(2);
    EXPECT_EQ(level.getStar(), 3);
}

TEST_F(Tables, OpenEachBattlePropPastItsLevel) {
    UserData& profile = *UserData::getInstance();
    profile.setCustomTag(1);
    EXPECT_TRUE(PropConfig::isCanUseProp(ItemId::SmallPotion)) << "only battle props wait";
    const struct {
        ItemId prop;
        int lastClosedLevel;
    } props[] = {{ItemId::Hammer, 11},
                 {ItemId::Rocket, 21},
                 {ItemId::Balloon, 31},
                 {ItemId::Swap, 41},
                 {ItemId::Freeze, 51}};
    for (const auto& [prop, lastClosedLevel] : props) {
        SCOPED_TRACE(toInt(prop));
        // Each prop is tried on both sides of its limit: the hammer is closed at level 11 and open
        // at 12.
        profile.setCustomTag(lastClosedLevel);
        EXPECT_FALSE(PropConfig::isCanUseProp(prop));
        profile.setCustomTag(lastClosedLevel + 1);
        EXPECT_TRUE(PropConfig::isCanUseProp(prop));
    }
}

TEST_F(Tables, FillInSkillTexts) {
    table("skill", R"([
        {"id": 2, "name": "洪流", "active_passive": 1, "des": "宠物等级×%d，%d回合", "skill_coefficient1": 10,
         "add_coefficient1": 2, "skill_coefficient2": 3, "word": "%d级", "number": 1, "add": 2, "type6": 1},
        {"id": 1, "des": "1-%d级 %.1f倍", "type1": 1, "skill_coefficient1": 1.5, "word": "%d", "type5": 1}])");
    SkillConfig& active = *SkillConfig::getByTag(SkillId::HongLiu);
    // With false, the skill's level follows from the level given, one more for each full five.
    // Level 12 gives 3, so the factor is 10 + 2 x 2 = 14 and the result 168. With true, the
    // skill's own level 1 gives the factor 10.
    EXPECT_EQ(active.getContext(12, false), "洪流：宠物等级12x14=168，3回合");
    EXPECT_EQ(active.getDes(12, true), "宠物等级12x10=120，3回合");
    EXPECT_EQ(active.getWord(1), "1级");
    EXPECT_EQ(active.getWord(3), "19级");

    SkillConfig& passive = *SkillConfig::getByTag(SkillId::ZhongJi);
    // A range that would run from 1 to 1 shrinks to a single number.
    EXPECT_EQ(passive.getDes(4, false), "1级 1.5倍");
    // Level 23 gives skill level 5, whose range ends at (5 - 1) x 5 = 20. The skill's own level 2
    // ends it at 5.
    EXPECT_EQ(passive.getDes(23, false), "1-20级 1.5倍");
    passive.setLevel(2);
    EXPECT_EQ(passive.getDes(23, true), "1-5级 1.5倍");
    // When the values do not fit the pattern, a fault is logged and the pattern comes back
    // unchanged.
    ExpectFault fault("does not fit");
    EXPECT_EQ(passive.getWord(1), "%d");
}

} // namespace

/*
 * Checks how a pet's stats, upgrade conditions and upgrade reports follow from its record, its
 * skills and what the profile holds. The first tests use the tables of SmallTables and set one
 * value just below and then at a limit. The last one writes its own tables, raises a pet and a
 * skill, and compares the analytics log and the notifications with the rises that really happened.
 */
#include "config/PetConfig.h"
#include "Classes/config/SmallTables.h"
#include "Core/UserData.h"
#include "analytics/Analytics.h"
#include "config/PropConfig.h"
#include "config/SkillConfig.h"

#include <sstream>

using namespace tilewander;

namespace {

class PetRecord : public SmallTables {
protected:
    // The item needs a row in the small prop table, because the count is kept on its record.
    static void hold(ItemId item, int count) { PropConfig::getByTag(item)->setItemNum(count); }

    PetConfig& pet = *PetConfig::getByTag(1);
    UserData& profile = *UserData::getInstance();
};

TEST_F(PetRecord, StatsGrowWithLevelStageAndOpenSkills) {
    pet.setPetLevel(5);
    pet.setPetStage(2);
    // Level 5 adds four steps of 10 to the base 100, and stage 2 multiplies by 1.2: 140 x 1.2 =
    // 168. At level 99 it is 1080 x 1.2 = 1296.
    EXPECT_EQ(pet.getPetHp(), 168);
    EXPECT_EQ(pet.getPetMaxHp(), 1296);
    EXPECT_EQ(pet.getPetHpByLevel(6), 180);
    // Stage 3 applies the factor twice: 140 x 1.44 = 201.6, cut to 201.
    EXPECT_EQ(pet.getPetHpByStage(3), 201);
    EXPECT_EQ(pet.getPetAttack(), 60);

    pet.setPetStage(3);
    SkillConfig::getByTag(SkillId::AttackUp)->setLevel(3);
    // The second skill counts from stage 3 on; at stage 2 the attack was a plain 60. Level 3 gives
    // 7 plus two steps of 2, and the maximum assumes level 20, hence 19 steps.
    EXPECT_EQ(pet.getPetAttack(), 72 + 7 + 2 * 2);
    EXPECT_EQ(pet.getPetMaxAttack(), 72 + 7 + 19 * 2);
    EXPECT_EQ(pet.getTotalSkillLevel(), 1 + 3 + 0);
}

TEST_F(PetRecord, LevelsUpOnPotionsUntilTheLastLevel) {
    // Two small potions of effect 30 give 60, which is 10 short of 70 until the pet has 10 of its
    // own.
    table("exp", R"([{"level": 1, "upgrade_exp": 70}, {"level": 99, "upgrade_exp": 1}])");
    hold(ItemId::SmallPotion, 2);
    EXPECT_FALSE(pet.isCanUpLevel());
    pet.setPetExpDelta(10);
    EXPECT_TRUE(pet.isCanUpLevel());
    pet.setPetLevel(99);
    // Level 100 is refused and the pet stays at 99.
    pet.setPetLevel(100);
    EXPECT_EQ(pet.getPetLevel(), 99);
    EXPECT_FALSE(pet.isCanUpLevel());
}

TEST_F(PetRecord, StagesAndTrainsOnlyWithTheWholePrice) {
    pet.setPetStage(4);
    hold(pieceOf(1), 100);
    hold(ItemId::LargePotion, 30);
    profile.setDiamond(99);
    EXPECT_FALSE(pet.isCanUpStage());
    profile.setDiamond(100);
    EXPECT_TRUE(pet.isCanUpStage());
    pet.setPetStage(5);
    EXPECT_FALSE(pet.isCanUpStage());

    SkillConfig::getByTag(SkillId::HongLiu)->setLevel(4);
    hold(ItemId::SmallSkillBook, 15);
    profile.setCoin(1200);
    pet.setPetLevel(19);
    EXPECT_FALSE(pet.isCanUpSkill1());
    pet.setPetLevel(20);
    EXPECT_TRUE(pet.isCanUpSkill1());
    // The record of this pet lists two skills, so there is no third one to train.
    EXPECT_FALSE(pet.isCanUpSkill3());
    profile.setCoin(1199);
    EXPECT_FALSE(pet.isCanUpSkill1());
}

using PetUpgrades = SmallTables;

/// The analytics events in the log, each as its id and label.
std::vector<std::string> loggedEvents(const std::filesystem::path& log) {
    // The update has to come before reading, so that pending events reach the log.
    analytics::update();
    std::vector<std::string> events;
    std::istringstream lines(engine::files::readPlain(log).value_or(""));
    // Drops the first field of each line. In a line without a tab, npos + 1 wraps to 0 and the
    // whole line is kept.
    for (std::string line; std::getline(lines, line);)
        events.push_back(line.substr(line.find('\t') + 1));
    return events;
}

TEST_F(PetUpgrades, AreReportedOnceForEachRise) {
    table("pet", R"([{"id": 1, "name": "火虫", "stage": 1, "skill1": 2}])");
    table("skill", R"([{"id": 2, "name": "洪流"}])");
    const auto log = folder.path() / "events.log";
    analytics::setLogFile(log);
    listenTo({Event::showPetHomePoint});
    PetConfig& pet = *PetConfig::getByTag(1);
    SkillConfig& skill = *SkillConfig::getByTag(SkillId::HongLiu);
    // The second round sets the same values again and must add neither a log line nor a
    // notification.
    for (int time = 0; time < 2; ++time) {
        pet.setPetLevel(98);
        pet.setPetStage(2);
        skill.setLevel(3);
    }
    pet.setPetLevel(99);
    // A lower level is ignored, so the pet stays at 99 and nothing is reported.
    pet.setPetLevel(5);
    EXPECT_EQ(pet.getPetLevel(), 99);
    EXPECT_THAT(loggedEvents(log),
                ElementsAre("113\t火虫98级", "114\t火虫2阶", "115\t洪流3级", "113\t火虫99级"));
    EXPECT_EQ(heard.size(), 4u);
}

} // namespace

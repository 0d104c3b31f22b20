/*
 * Sets up the scripted first fight with its fixed team on an ordinary map and checks that the pets
 * make their entrance a single time, even when the event that moves the script on is posted again.
 * The fixture fills the battle record, loads the art that the record calls for and shows the
 * scene; the test counts entrance events while the game runs.
 */
#include "Classes/OnAPage.h"
#include "Core/Global.h"
#include "Guidance/GuidanceHelper.h"
#include "Objects/Pet.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"

namespace tilewander {
namespace {

/// The scripted first fight on an ordinary board, before the tutorial has shown any of its steps.
class TheFirstFight : public testing::Test {
protected:
    TheFirstFight() {
        UserData::getInstance()->readData();
        GAME_DATAS record{.levelId = guidedLevelId, .background = 3};
        record.vHeroIndex.assign(GuidanceHelper::firstFightTeam.begin(),
                                 GuidanceHelper::firstFightTeam.end());
        // If the level is not configured, the monster list stays empty.
        if (const PveConfig* level = PveConfig::getByTag(guidedLevelId))
            record.vMonsterIndex = level->monsters;
        record.mapData.readMap(1);
        for (const auto sheet : battleSheets)
            SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName(sheet));
        // Reads the team and the monsters from the record, so both must be filled in by now.
        for (const std::string& file : battleArmatures(record))
            ArmatureCache::instance().addFile(file);
        fight = game.show(GameScene::create(record));
    }

    playtest::Driver game{{.launch = false}};
    GameScene* fight = nullptr;
};

TEST_F(TheFirstFight, LetsThePetsEnterOnceWhenTheScriptHasNoStepDue) {
    // The case holds only while no step of the tutorial has been shown.
    ASSERT_EQ(GuidanceHelper::sharedGuidanceHelper()->getCurrGuidanceId(), 0);
    // Counting has to begin before the game runs, or the first entrance would be missed.
    const Posts entrances(Event::petAppear);
    game.waitUntil([this] { return fight->fighter(Side::Hero).isVisible(); });
    game.run(3);
    // The pets are already in, so neither post may bring them in again.
    Event::post(Event::fightGuidanceAction);
    Event::post(Event::fightGuidanceAction);
    game.run(3);
    EXPECT_EQ(entrances.count(), 1);
    EXPECT_TRUE(fight->fighter(Side::Monster).isVisible());
}

} // namespace
} // namespace tilewander

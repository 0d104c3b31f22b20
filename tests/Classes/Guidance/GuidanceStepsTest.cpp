/*
 * Checks single guidance steps against the real scenes they point into: the skill bar of a fight
 * and the parts of a level's begin popup. Both fixtures write a one-step tutorial, start the
 * driver without the normal launch, read the profile and build the scene by hand. The tests then
 * start the guideline on that scene and let time run, so the overlay can find its target or give
 * up.
 */
#include "Classes/OnAPage.h"
#include "Core/Global.h"
#include "Guidance/GuidanceHelper.h"
#include "Guidance/GuidanceLayer.h"
#include "Objects/Pet.h"
#include "Scenes/CustomDataLayer.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "Scenes/PageBase.h"
#include "Widgets/Layering.h"
#include "config/GuidanceConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

#include <fmt/format.h>

#include <optional>

namespace tilewander {
namespace {

/// Level 1's fight, with a tutorial of its own whose only step points at the skill bar.
class ABoardStep : public testing::Test {
protected:
    // Both numbers are repeated as literals in the table below and must be changed together with
    // it.
    static constexpr int guideline = 2;
    static constexpr int skillBarStep = 24;

    ABoardStep() {
        folder.write(GuidanceConfig::fileName, R"([
            {"id": 24, "guideline": 2, "first": 1, "point": 2, "appear": 0, "word": "看这里"}])");
        files::addSearchPath(folder.path().string());
        game.emplace(playtest::Options{.launch = false});
        UserData::getInstance()->readData();
        GAME_DATAS record{.levelId = 1, .background = 3};
        record.vHeroIndex = {firstPetId};
        record.vMonsterIndex = {11};
        record.mapData.readMap(1);
        // The fight is opened directly, so its sheets and armatures are loaded here before the
        // scene is created. The armature list is worked out from the record, which must be filled
        // in first.
        for (const auto sheet : battleSheets)
            SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName(sheet));
        for (const std::string& file : battleArmatures(record))
            ArmatureCache::instance().addFile(file);
        fight = game->show(GameScene::create(record));
        game->waitUntil([this] { return fight->fighter(Side::Hero).isVisible(); });
        game->run(3);
    }

    TemporaryFolder folder;
    std::optional<playtest::Driver> game;
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
    GameScene* fight = nullptr;
};

TEST_F(ABoardStep, ShowsOnTheFightButGivesTheGameBackOnceTheResultIsUp) {
    for (const bool resultIsUp : {false, true}) {
        SCOPED_TRACE(resultIsUp);
        // An empty node is enough, because the popup tag alone tells the step that the result is
        // up.
        if (resultIsUp)
            fight->addChild(Node::create(), zOrder::popup, PopupTag::battleResult);
        // False in both passes: the guideline starts even under the result, and it is the overlay
        // that ends it afterwards.
        ASSERT_FALSE(guidance.checkGuidancePoint(guideline, fight));
        game->run(1.5f);
        EXPECT_EQ(game->tryFind<GuidanceLayer>() == nullptr, resultIsUp);
        EXPECT_EQ(guidance.getCurrGuidanceId(), resultIsUp ? 0 : skillBarStep);
        if (!resultIsUp) {
            // Take the first showing away again, as a finished step would.
            game->find<GuidanceLayer>()->removeFromParent();
            guidance.guidanceEndCallback();
            // Clears the stored mark of guideline 2 so that the second pass can start it again.
            Store::instance().setInt("GuidancePoint2_Checked", 0);
        }
    }
    // The mark was cleared after the first pass, so this one comes from the pass with the result
    // up.
    EXPECT_TRUE(guidance.checkFinishedGuidancePoint(guideline))
        << "it must not trap the player at a relaunch";
}

/// Level 21's begin popup on a screen that shrinks it, with a tutorial whose only step points into it.
class ALevelBeginStep : public testing::TestWithParam<int> {
protected:
    static constexpr int guideline = 11;
    static constexpr int level = 21;

    // The doubled braces are literal ones for fmt, and the single pair takes the step id:
    // parameter 78 gives a table whose one step has id 78.
    ALevelBeginStep() {
        folder.write(
            GuidanceConfig::fileName,
            fmt::format(R"([{{"id": {}, "guideline": 11, "first": 1, "appear": 1, "word": "看这里"}}])",
                        GetParam()));
        files::addSearchPath(folder.path().string());
        game.emplace(playtest::Options{.launch = false, .size = {768, 1024}});
        UserData::getInstance()->readData();
        page = game->show(make<PageBase>(PageTag::Main));
        popup = CustomDataLayer::create();
        popup->setCustomTag(level);
        popup->initPopup("begin.json");
        page->addChild(popup, zOrder::popup, PopupTag::levelBegin);
        game->run(1);
    }

    TemporaryFolder folder;
    std::optional<playtest::Driver> game;
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
    PageBase* page = nullptr;
    CustomDataLayer* popup = nullptr;
};

TEST_P(ALevelBeginStep, CutsItsHoleAsSmallAsThePopupIsDrawn) {
    // At a scale of 1 a hole that ignored the popup's scale would pass as well, so the test
    // insists on a shrunken popup first.
    ASSERT_LT(popup->getTargetScale(), 1) << "this screen must shrink the popup";
    ASSERT_FALSE(guidance.checkGuidancePoint(guideline, page));
    game->run(1);
    const auto& holes = game->find<GuidanceLayer>()->getStencilNode()->getChildren();
    // Stops the test here if the count is wrong, since front() needs a hole to exist.
    ASSERT_EQ(holes.size(), 1U);
    EXPECT_FLOAT_EQ(holes.front()->getScale(), popup->getTargetScale());
}

// The enemy, the pet panel and the attack types.
INSTANTIATE_TEST_SUITE_P(Steps, ALevelBeginStep, testing::Values(78, 79, 80));

} // namespace
} // namespace tilewander

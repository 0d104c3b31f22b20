/*
 * Plays short guidelines through the real overlay on a plain main page, with taps and posted
 * events as input. checkGuidancePoint returns false when it starts a step; the helper then reports
 * that step's id, and 0 once the guideline is over. Game time moves only when a test runs the
 * driver, so the waits between taps are part of what is tested.
 */
#include "Guidance/GuidanceLayer.h"

#include "Classes/OnAPage.h"
#include "Guidance/GuidanceHelper.h"
#include "config/GuidanceConfig.h"
#include "engine/storage/Files.h"

namespace tilewander {
namespace {

/// A page with a tutorial of its own, found before the packaged one.
class GuidanceOverlay : public testing::Test {
protected:
    static constexpr float stepDelay = 0.5f;
    static constexpr Point anywhere{320, 480};

    // The table and search path come before the driver, and the profile is read before the page is
    // shown.
    GuidanceOverlay() {
        // Guideline 1 taps twice through a dialog; 2 waits for every third reported tap; 3 points at a
        // popup's button that is not open.
        folder.write(GuidanceConfig::fileName, R"([
            {"id": 1, "guideline": 1, "first": 1, "next": 2, "appear": 1, "word": "你好"},
            {"id": 2, "guideline": 1, "point": 2, "appear": 1, "word": "再见"},
            {"id": 40, "guideline": 2, "first": 1, "point": 2, "appear": 1, "action": 7, "word": "点三下"},
            {"id": 22, "guideline": 3, "first": 1, "point": 2, "appear": 1, "action": 1, "word": "开始"}])");
        files::addSearchPath(folder.path().string());
        game.emplace(playtest::Options{.launch = false});
        profile.readData();
        page = game->show(make<PageBase>(PageTag::Main));
    }

    // Looked up afresh at each call, since the layer goes away when a guideline ends; null means
    // that no overlay is up.
    GuidanceLayer* overlay() const { return game->tryFind<GuidanceLayer>(); }

    TemporaryFolder folder;
    std::optional<playtest::Driver> game;
    UserData& profile = *UserData::getInstance();
    GuidanceHelper& guidance = *GuidanceHelper::sharedGuidanceHelper();
    PageBase* page = nullptr;
};

TEST_F(GuidanceOverlay, TapsCountOnlyAfterTheStepHasSettledAndTheLastStepGivesTheGameBack) {
    // Recording starts before the guideline does. Earlier steps may post other values, so the test
    // looks at the last payload alone.
    Posts accepted(Event::changeAcceptAction);
    ASSERT_FALSE(guidance.checkGuidancePoint(1, page));
    game->tap(anywhere);
    EXPECT_EQ(guidance.getCurrGuidanceId(), 1) << "a tap in the step's first half second is swallowed";

    game->run(stepDelay);
    game->tap(anywhere);
    EXPECT_EQ(guidance.getCurrGuidanceId(), 2);
    EXPECT_NE(overlay(), nullptr) << "the next step is shown on the same layer";

    game->run(stepDelay);
    game->tap(anywhere);
    game->run(0.1f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(guidance.getCurrGuidanceId(), 0);
    EXPECT_TRUE(guidance.checkFinishedGuidancePoint(1));
    ASSERT_FALSE(accepted.payloads.empty());
    EXPECT_EQ(accepted.payloads.back(), static_cast<int>(AcceptAction::Any));
}

// Reports are posted as events, not taps, and count without waiting for stepDelay: after the first
// and second the id is still 40, and the third closes the overlay.
TEST_F(GuidanceOverlay, AStepThatWaitsForTapsCompletesOnEveryThirdReport) {
    ASSERT_FALSE(guidance.checkGuidancePoint(2, page));
    for (int report = 1; report <= 2; ++report) {
        Event::post(Event::doTouchAction);
        EXPECT_EQ(guidance.getCurrGuidanceId(), 40) << "after report " << report;
    }
    Event::post(Event::doTouchAction);
    game->run(0.1f);
    EXPECT_EQ(overlay(), nullptr);
}

// Step 22 looks for a button on a popup that this bare page never opens. Within 1.5 seconds the
// overlay must give up, and the guideline is still recorded as finished.
TEST_F(GuidanceOverlay, AStepWhoseTargetIsMissingEndsItsGuidelineAndLetsTouchesThrough) {
    ASSERT_FALSE(guidance.checkGuidancePoint(3, page));
    game->run(1.5f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(guidance.getCurrGuidanceId(), 0);
    EXPECT_TRUE(guidance.checkFinishedGuidancePoint(3)) << "it must not trap the player again at a relaunch";
}

} // namespace
} // namespace tilewander

/*
 * Drives the main page by swipes and taps, checking which island stands in front, which input the
 * tutorial lets through, and how the page is reached through the loading scene. The fixture shows
 * the page and lets it settle, and its swipe helper waits after each gesture, so the tests read
 * positions at rest.
 */
#include "Scenes/MainScene.h"

#include "Classes/OnAPage.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/LoadingScene.h"

namespace tilewander {
namespace {

class TheMainPage : public OnAPage {
protected:
    static constexpr Point sea{320, 560};

    TheMainPage() {
        // Both settings are made before the page is created, so it finds them when it builds
        // itself.
        GuidanceHelper::sharedGuidanceHelper()->markKeyPoint(2);
        profile.setLimitePackageFinish(true);
        home = game.show(MainScene::create());
        game.run(2);
    }

    void swipe(Point from, float distance) {
        game.swipe(from, from + Point{distance, 0});
        game.run(1.1f);
    }

    MainScene* home = nullptr;
};

TEST_F(TheMainPage, TurnsItsRingBySwipesOnTheSeaOrOnTheFrontIsland) {
    const Point front = home->getExploreBtn()->getPosition();
    // Ten units are too short to turn the ring, so the explore island keeps index 0, the front.
    swipe(sea, -10);
    EXPECT_EQ(home->getExploreBtn()->getPosIndex(), 0);

    swipe(sea, -80);
    game.tap(home->getArenaBtn());
    EXPECT_TRUE(game.showsText("即将开放，敬请期待！"));
    game.run(3);

    // With the swipe on the sea before, these are four turns the same way, each started on the
    // island then in front, and they bring the explore island back to its place.
    for (auto* island : {home->getArenaBtn(), home->getPetHomeBtn(), home->getShopBtn()})
        swipe(island->getPosition(), -80);
    EXPECT_LT(distance(home->getExploreBtn()->getPosition(), front), 0.1f);

    game.tap(home->getShopBtn());
    EXPECT_TRUE(game.host().events.empty()) << "only the front island takes taps";
    game.tap(home->getExploreBtn());
    game.waitFor<LoadingScene>();
}

TEST_F(TheMainPage, TakesOnlyTheInputThatTheTutorialAllows) {
    const Posts swipes(Event::doSwipeRightAction);
    const Point front = home->getExploreBtn()->getPosition();
    Event::post(Event::changeAcceptAction, AcceptAction::SwipeRight);
    // While the tutorial accepts a right swipe, a right swipe on the sea, a left swipe on the
    // front island and a tap must all leave the ring and the scene as they are.
    swipe(sea, 80);
    swipe(front, -300);
    game.tap(front);
    game.run(1);
    ASSERT_FALSE(game.isChangingScene());
    EXPECT_LT(distance(home->getExploreBtn()->getPosition(), front), 0.1f);

    swipe(front, 80);
    EXPECT_EQ(home->getShopBtn()->getPosIndex(), 0);
    EXPECT_EQ(swipes.count(), 1);
}

TEST_F(TheMainPage, IsReachedThroughTheLoadingSceneWhichPostsItsQueueOnLeaving) {
    const Posts queued(Event::refreshWipeNum);
    auto* loading = LoadingScene::travel(SceneId::Main, SceneId::Battle);
    // The same event is queued with two payloads, and only the first, 2, is expected to arrive.
    loading->addPostEvent(Event::refreshWipeNum, 2);
    loading->addPostEvent(Event::refreshWipeNum, 3);
    game.waitFor<LoadingScene>();

    // tryFind sees the main scene while the queue is still held back; the queue has been posted by
    // the time waitFor returns.
    game.waitUntil([this] { return game.tryFind<MainScene>() != nullptr; });
    EXPECT_EQ(queued.count(), 0);
    game.waitFor<MainScene>();
    EXPECT_EQ(queued.payloads, std::vector{2});
}

} // namespace
} // namespace tilewander

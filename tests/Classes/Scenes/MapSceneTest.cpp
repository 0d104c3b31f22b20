// Dragging the level map by touches: following the finger, the glide, the spring back at its ends, and
// where a drag ends and a tap begins.
#include "Classes/Scenes/Road.h"
#include "Core/Global.h"
#include "Scenes/Popup/HonorLayer.h"
#include "Widgets/UnitButton.h"

namespace tilewander {
namespace {

using namespace road;

/// A player whose newest level stands in the middle of the map.
class TheMap : public ARoad {
protected:
    static constexpr int newest = 25;
    static constexpr float overscroll = 50;

    TheMap() {
        map = &reachMap(game, reachMainPage(game));
        game.waitUntil([this] { return map->getHeadButton()->isVisible(); });
        game.run(3);
    }

    float y() const { return map->getMapContainer()->getPosition().y; }
    static float bottomShown() { return Global::designOriginPos().y; }

    /// A point of the land that holds no level.
    Point land() const { return Global::toIns()->designCenter() + Point{-200, 0}; }

    /// Flicks the map down to its first level.
    void flickToTheBottom() {
        for (int flick = 0; flick < 10 && y() < bottomShown(); ++flick) {
            game.swipe(land() + Point{0, -150}, land() + Point{0, 150}, 0.05f);
            (void)game.runUntil([this] { return y() >= bottomShown(); }, 8);
            game.run(1);
        }
        ASSERT_EQ(y(), bottomShown());
    }

    /// Drags by steps and holds the finger down at the end.
    void drag(Point from, Point by, int steps = 10) {
        game.press(from);
        for (int step = 1; step <= steps; ++step)
            game.moveTo(from + by * (static_cast<float>(step) / static_cast<float>(steps)));
    }

    Point levelAt(int level) const { return map->getLevelWorldPosition(level); }

    /// Before the launch, which reads it.
    bool saveTheNewestLevel() {
        EXPECT_EQ(Store::instance().open(folder.path()), std::nullopt);
        Store::instance().setInt("customTag", newest);
        Store::instance().setInt("customBackTag", newest);
        Store::instance().close();
        return true;
    }

    bool saved = saveTheNewestLevel();
    playtest::Driver game{{.profile = folder.path()}};
    MapScene* map = nullptr;
};

TEST_F(TheMap, FollowsTheFingerToFiftyBeyondItsEndAndSpringsBack) {
    flickToTheBottom();
    // Dragging down shows higher levels: the map follows the finger, and past the end it stops 50 beyond.
    drag(land(), {0, -120});
    EXPECT_NEAR(y(), bottomShown() - 120, 1);
    for (const float dy : {-60.f, 0.f, 100.f, 300.f})
        game.moveTo(land() + Point{0, dy});
    EXPECT_EQ(y(), bottomShown() + overscroll);

    // It comes back within half a second of the glide's end.
    game.release();
    game.run(0.6f);
    EXPECT_EQ(y(), bottomShown());
    EXPECT_FALSE(game.tryFind<CustomDataLayer>());
}

TEST_F(TheMap, DragsAlsoOnTheSeaBesideItsLand) {
    // On a 2:3 screen the sections shrink so that their highest levels clear the top bar, which leaves sea at
    // both sides.
    const float width = Global::designVisibleSize().width;
    for (const float x : {4.f, width - 4}) {
        const float before = y();
        drag({Global::designOriginPos().x + x, Global::toIns()->designCenter().y}, {0, -100});
        EXPECT_NEAR(y(), before - 100, 1) << "at " << x;
        game.release();
        game.run(3);
    }
}

TEST_F(TheMap, ADragFromALevelIsNoTapEvenAgainstTheEndAndATouchOfItIs) {
    flickToTheBottom();
    constexpr int level = 2;
    for (const float pull : {200.f, 30.f, -200.f}) {
        drag(levelAt(level), {0, pull});
        game.release();
        game.run(3);
        EXPECT_FALSE(game.tryFind<CustomDataLayer>()) << "a drag of " << pull;
        flickToTheBottom();
    }

    // A finger that moves no more than 15 on the level taps it.
    drag(levelAt(level), {0, 12}, 3);
    game.release();
    EXPECT_EQ(game.waitFor<CustomDataLayer>(3)->getCustomTag(), level);
}

TEST_F(TheMap, GlidesOnAfterAFlickUntilATouchStopsIt) {
    game.swipe(land() + Point{0, 100}, land() + Point{0, -100}, 0.05f);
    const float released = y();
    game.run(0.3f);
    EXPECT_LT(y(), released - 100) << "the map glides on towards the top";

    game.press(land());
    const float held = y();
    game.run(0.5f);
    EXPECT_EQ(y(), held);
    game.release();
    game.run(1);
    EXPECT_EQ(y(), held) << "a touch that did not move sets off no glide";
}

TEST_F(TheMap, LeavesATouchOfTheTopBarToItsButtonWhereTheMarkerLiesBeneath) {
    const Point button = game.find<UnitButton>("honorBtn")->getWorldBoundingBox().centre();
    const auto marker = [this] { return map->getHeadButton()->getWorldBoundingBox(); };
    Node& container = *map->getMapContainer();
    container.setPositionX(container.getPosition().x + button.x - marker().centre().x);
    container.setPositionY(container.getPosition().y + button.y - marker().centre().y);
    game.run(0.1f);
    ASSERT_TRUE(marker().contains(button)) << "the marker lies beneath the button";

    game.tap(button);
    game.run(1);
    EXPECT_TRUE(game.tryFind<HonorLayer>());
    EXPECT_FALSE(game.tryFind<CustomDataLayer>()) << "the marker took the touch";
}

} // namespace
} // namespace tilewander

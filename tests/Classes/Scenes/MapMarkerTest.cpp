// The player's marker on the level map after a win on the last level of a section: its hops across the
// strait to the first level of the next section, and the popup of that level.
#include "Classes/Scenes/Road.h"
#include "Core/UserData.h"

namespace tilewander {
namespace {

using namespace road;

/// A player back from a win on the last level of the third section, with the marker still standing there.
class TheMarker : public ARoad {
protected:
    static constexpr int won = 30;
    static constexpr int next = won + 1;

    /// Before the launch, which reads it.
    bool saveTheWin() {
        EXPECT_EQ(Store::instance().open(folder.path()), std::nullopt);
        Store::instance().setInt("customTag", next);
        Store::instance().setInt("customBackTag", won);
        Store::instance().close();
        return true;
    }

    MapScene& enterTheMap() {
        MapScene& map = reachMap(game, reachMainPage(game));
        game.waitUntil([&] { return map.getHeadButton()->isVisible(); });
        return map;
    }

    /// Waits for the next level's popup, which opens once the marker has landed there.
    void expectTheMarkerLandsOnTheNextLevel(const MapScene& map) {
        const auto* popup = game.waitFor<CustomDataLayer>(sceneTimeout);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->getCustomTag(), next);
        EXPECT_LT(distance(markerAt(map), map.getLevelWorldPosition(next)), 1);
        EXPECT_EQ(UserData::getInstance()->getBackTag(), next);
    }

    bool saved = saveTheWin();
    playtest::Driver game{{.profile = folder.path()}};
};

TEST_F(TheMarker, HopsAcrossTheStraitToTheNextSectionAndOpensItsLevel) {
    expectTheMarkerLandsOnTheNextLevel(enterTheMap());
}

TEST_F(TheMarker, StillHopsOverWhenTheMapWasLeftWhileItWasOnItsWay) {
    const MapScene* map = &enterTheMap();
    const Point start = markerAt(*map);
    game.waitUntil([&] { return distance(markerAt(*map), start) > 10; });
    game.tap("backBtn");

    map = &enterTheMap();
    EXPECT_LT(distance(markerAt(*map), start), 1) << "it sets out again from the level won";
    expectTheMarkerLandsOnTheNextLevel(*map);
}

} // namespace
} // namespace tilewander

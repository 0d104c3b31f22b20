/*
 * Opens the settings popup for each test and checks the music switch, the credits view and the
 * request for more games, reading the results from the game record, the visible nodes and the test
 * host.
 */
#include "Scenes/Popup/GameSettingLayer.h"

#include "Classes/OnAPage.h"
#include "Core/GameRecord.h"

namespace tilewander {
namespace {

class Settings : public OnAPage {
protected:
    Settings() {
        openPopup<GameSettingLayer>(*page, Node::noTag, "setting.json");
        game.run(popupMotion);
    }
};

TEST_F(Settings, TheMusicSwitchSlidesAndSwitchesBothWays) {
    auto& record = *GameRecord::sharedGame();
    ASSERT_TRUE(record.isMusicEnabled());
    auto* knob = game.find("musicPanel");
    // The resting place is noted while music is on, so the way back can be compared exactly.
    const Point on = knob->getPosition();
    game.tap("onBottomBorder_1");
    // The knob slides, so its position is read only after the motion has had time to end.
    game.run(0.5f);
    EXPECT_FALSE(record.isMusicEnabled());
    EXPECT_GT(knob->getPosition().x, on.x);
    EXPECT_TRUE(game.tryFind("off_1"));

    game.tap("onBottomBorder_1");
    game.run(0.5f);
    EXPECT_TRUE(record.isMusicEnabled());
    EXPECT_EQ(knob->getPosition(), on);
    EXPECT_TRUE(game.tryFind("on_1"));
}

TEST_F(Settings, TheCreditsLeaveOnlyTheCloseButtonWorking) {
    game.tap("aboutBtn");
    game.run(0.1f);
    EXPECT_TRUE(game.tryFind("about_panel"));
    EXPECT_FALSE(game.tryFind("setting_panel"));
    EXPECT_TRUE(game.showsText("版本"));
    game.tap("closeBtn");
    // The popup needs time to leave before its absence can be checked.
    game.run(1);
    EXPECT_FALSE(game.tryFind<GameSettingLayer>());
}

TEST_F(Settings, AsksTheHostForMoreGames) {
    game.tap("moreBtn");
    EXPECT_EQ(game.host().moreGameCalls, 1);
}

} // namespace
} // namespace tilewander

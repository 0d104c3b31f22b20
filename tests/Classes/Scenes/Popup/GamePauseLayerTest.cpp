/*
 * Opens the pause popup over a battle page and checks that its two sound switches show the saved
 * settings, that a tap flips the music's setting and its picture, and that the help opens on top.
 * The settings are saved before the popup is created, so its first picture has to come from them.
 * The switches are judged by which parts can be found and by where the knob stands on its track.
 */
#include "Scenes/Popup/GamePauseLayer.h"

#include "Classes/OnAPage.h"
#include "Core/GameRecord.h"
#include "Scenes/Popup/GameHelpLayer.h"
#include "Widgets/Layering.h"
#include "engine/ui/Label.h"

namespace tilewander {
namespace {

constexpr int level = 24;

/// The pause of a fight, opened with the music off and the effects on.
class ThePause : public OnAPage {
protected:
    ThePause() {
        // The two sounds are set to opposite values, so a popup that mixed them up or ignored them
        // would show the wrong switch.
        GameRecord::sharedGame()->setMusicEnabled(false);
        GameRecord::sharedGame()->setMusicEffectEnabled(true);
        page = game.show(make<PageBase>(PageTag::Battle));
        auto* pause = GamePauseLayer::create();
        pause->initData(level);
        pause->initPopup("pause.json");
        page->addChild(pause, zOrder::popup);
        game.run(popupMotion);
    }

    // Gives the knob's place relative to its track, so switches at different spots can be
    // compared.
    static float slid(const Node& knob, const Node& track) {
        return knob.getPosition().x - track.getPosition().x;
    }
};

TEST_F(ThePause, ShowsTheSavedSoundsAndSlidesTheMusicOnAndOffAgain) {
    const Node& musicKnob = *game.find("musicPanel");
    const Node& effectKnob = *game.find("musicEffectPanel");
    const float musicOff = slid(musicKnob, *game.find("onBottomBorder_1"));
    // The knob stands further right when off than when on, so the music's offset must be the
    // larger one here.
    EXPECT_GT(musicOff, slid(effectKnob, *game.find("onBottomBorder_2"))) << "the music's knob stands off";
    for (const char* shown : {"off_1", "offBottomBorder_1", "on_2"})
        EXPECT_TRUE(game.tryFind(shown)) << shown;
    for (const char* hidden : {"on_1", "off_2", "offBottomBorder_2"})
        EXPECT_FALSE(game.tryFind(hidden)) << hidden;

    game.tap("onBottomBorder_1");
    // The setting is read before any time runs. The picture follows once the slide has had its 0.3
    // seconds.
    EXPECT_TRUE(GameRecord::sharedGame()->isMusicEnabled()) << "the setting flips at once";
    game.run(0.3f);
    EXPECT_TRUE(game.tryFind("on_1"));
    EXPECT_FALSE(game.tryFind("offBottomBorder_1"));
    EXPECT_LT(slid(musicKnob, *game.find("onBottomBorder_1")), musicOff);

    // Two taps in quick succession leave it as it was.
    game.tap("onBottomBorder_1");
    // This tap comes before the first one's slide has had any time, so the setting goes from on to
    // off to on while the picture still has to end at on.
    game.tap("onBottomBorder_1");
    game.run(0.3f);
    EXPECT_TRUE(GameRecord::sharedGame()->isMusicEnabled());
    EXPECT_TRUE(game.tryFind("on_1"));
}

TEST_F(ThePause, NamesTheLevelHidesTheReplayAndOpensTheHelpOverItself) {
    EXPECT_EQ(game.find<ui::Label>("levelLabel")->getText(), "第24关");
    EXPECT_FALSE(game.tryFind("restartBtn"));
    game.tap("helpBtn");
    game.run(popupMotion);
    EXPECT_TRUE(game.tryFind<GameHelpLayer>());
    EXPECT_TRUE(game.tryFind<GamePauseLayer>());
    // The help is a popup over the pause, so both are found and the fight's scene stays.
    EXPECT_FALSE(game.isChangingScene());
}

} // namespace
} // namespace tilewander

/*
 * Runs the whole game through a playtest driver and checks its launch, its way through the scenes,
 * and its sound. Each test starts its own driver, which steps the frames, so time is the game's
 * and not the clock's. What a test needs before the launch, such as a saved profile or the host's
 * music setting, has to be in place when the driver is made.
 */
#include "Classes/OnAPage.h"
#include "Core/GameRecord.h"
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Guidance/GuidanceHelper.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/LogoScene.h"
#include "Scenes/MainScene.h"
#include "engine/storage/Store.h"
#include "support/TemporaryFolder.h"

namespace tilewander {
namespace {

// Stands in for the audio device and counts the effects that get through to it; everything else is
// ignored.
class SoundCounter : public AudioDevice {
public:
    void playEffect(const std::string&) override { ++effects; }
    void preloadEffect(const std::string&) override {}
    void setEffectsPaused(bool) override {}
    void setEffectsVolume(float) override {}
    void playMusic(const std::string&, bool) override {}
    void setMusicPaused(bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}

    int effects = 0;
};

TEST(GameApp, LaunchesOnceAndSendsANewPlayerToTheFirstFight) {
    // The host's one setting turns off both the music and the effects.
    playtest::Driver game({.musicOn = false});
    const auto* logo = game.waitFor<LogoScene>();
    EXPECT_FALSE(GameRecord::sharedGame()->isMusicEnabled());
    EXPECT_FALSE(GameRecord::sharedGame()->isMusicEffectEnable());

    // Losing the graphics context must announce the return to the foreground exactly once, and
    // leave the same logo scene in place instead of launching again.
    const Posts restored(Event::comeToForeground);
    game.loseContext();
    game.step();
    EXPECT_EQ(restored.count(), 1);
    EXPECT_EQ(game.find<LogoScene>(), logo);

    const GAME_DATAS& fight = game.waitFor<LoadingScene>()->getGameData();
    // Game time since the start, with the frame stepped above included.
    EXPECT_NEAR(game.elapsed(), 1, 0.1);
    EXPECT_EQ(fight.levelId, guidedLevelId);
    EXPECT_EQ(fight.vHeroIndex, (std::vector{4, 5, 2, 1}));

    game.waitFor<GameScene>();
    EXPECT_EQ(MusicEngine::sharedEngine()->getEffectsVolume(), 0) << "the effects are off, as the host said";
}

TEST(GameApp, SendsAPlayerPastTheFirstFightToTheMainPage) {
    const testing_support::TemporaryFolder profile;
    ASSERT_EQ(Store::instance().open(profile.path()), std::nullopt);
    Store::instance().setInt("GuidancePoint1_Checked", static_cast<int>(GuidanceState::KeyPointPassed));
    // The store is closed before the driver starts on the same folder, so the launch reads the
    // state from the saved profile.
    Store::instance().close();

    playtest::Driver game({.profile = profile.path()});
    game.waitFor<LogoScene>();
    game.waitFor<MainScene>();
}

TEST(GameApp, PausesTheMusicInTheBackgroundUnlessTheResultIsUp) {
    playtest::Driver game;
    auto& sound = *MusicEngine::sharedEngine();
    sound.playBackGroundMusic();
    game.enterBackground();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    game.enterForeground();
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());

    // The music is already paused when the game goes to the background, so coming back must not
    // start it.
    Global::toIns()->setIsPauseing(true);
    sound.pauseBackgroundMusic();
    game.enterBackground();
    game.enterForeground();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
}

TEST(MusicEngine, PlaysEachKeyAtMostOnceInATenthOfASecond) {
    playtest::Driver game({.launch = false});
    auto device = std::make_unique<SoundCounter>();
    // Taken before the move. Moving the unique_ptr leaves the counter at its address, so the
    // reference stays good as long as the engine keeps the device.
    const int& played = device->effects;
    AudioEngine::setDevice(std::move(device));

    // The second BUTTON comes in the same instant as the first and is dropped, while PAGE has a
    // limit of its own: 2 effects.
    for (const auto key : {"BUTTON", "PAGE", "BUTTON"})
        playSound(key);
    // At 0.05 s BUTTON is still dropped; at 0.15 s it plays again and makes 3.
    game.run(0.05f);
    playSound("BUTTON");
    EXPECT_EQ(played, 2);
    game.run(0.1f);
    playSound("BUTTON");
    EXPECT_EQ(played, 3);
}

} // namespace
} // namespace tilewander

#include "Core/GameApp.h"

#include "Core/BuildSettings.h"
#include "Core/DataEncryptHelper.h"
#include "Core/Event.h"
#include "Core/GameRecord.h"
#include "Core/Global.h"
#include "Core/IosAndroid.h"
#include "Core/MusicEngine.h"
#include "Scenes/LogoScene.h"
#include "analytics/Analytics.h"
#include "config/MonsterConfig.h"
#include "config/PetConfig.h"
#include "config/PveConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"

namespace tilewander {
namespace {

constexpr float frameTime = 1.f / 60;

/// The name of a table without which no page can be shown, when one is missing or damaged.
std::optional<std::string_view> unreadableTable() {
    if (MonsterConfig::all().empty())
        return MonsterConfig::fileName;
    if (PetConfig::all().empty())
        return PetConfig::fileName;
    if (PveConfig::all().empty())
        return PveConfig::fileName;
    return std::nullopt;
}

GameApp* application = nullptr;

/// The battle result stops the music on purpose; coming back must not start it.
bool musicFollowsApplication() {
    return GameRecord::sharedGame()->isMusicEnabled() && !Global::toIns()->getIsPauseing();
}

} // namespace

GameApp* GameApp::sharedApplication() {
    return application;
}

bool GameApp::applicationDidFinishLaunching() {
    Director::instance().setAnimationInterval(frameTime);

    Scheduler::instance().every(0, [](float) { analytics::update(); });
    analytics::start(build::analyticsKey, build::analyticsChannel);

    DataEncryptHelper::install();
    Global::toIns()->initGame();
    IosAndroid::isMusicOn();

    // The pages would meet the gap later, far from its cause; the game stops here and names the file.
    if (const auto table = unreadableTable()) {
        engine::log::fault("The table {} is missing or damaged: the game cannot start", *table);
        IosAndroid::toIns()->ExitGameForAndroid();
        return false;
    }
    Director::instance().replaceScene(LogoScene::scene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
    auto& sound = *MusicEngine::sharedEngine();
    if (musicFollowsApplication())
        sound.pauseBackgroundMusic();
    sound.pauseAllEffects();
    analytics::didEnterBackground();
    // A game in the background can be ended without notice.
    Store::instance().sync();
}

void GameApp::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    auto& sound = *MusicEngine::sharedEngine();
    if (musicFollowsApplication())
        sound.resumeBackgroundMusic();
    sound.resumeAllEffects();
    analytics::willEnterForeground();
}

void startRenderer(Host& host, int width, int height) {
    IosAndroid::toIns()->setHost(&host);
    if (application) {
        Renderer::current().reloadResources();
        Event::post(Event::comeToForeground);
        return;
    }
    Director::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    application = new GameApp;
    application->applicationDidFinishLaunching();
}

} // namespace tilewander

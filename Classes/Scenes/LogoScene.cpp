/*
 * Fades a logo in on black and after one second hands over to the splash form of the loading
 * scene, which leads to the main page or straight into the guided first fight.
 */
#include "Scenes/LogoScene.h"

#include "Guidance/GuidanceHelper.h"
#include "Scenes/LoadingScene.h"
#include "Widgets/Placing.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace tilewander {

Scene* LogoScene::scene() {
    auto* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

LogoScene::LogoScene() : ColorLayer({0, 0, 0}) {
    auto* logo = addPicture(*this, "lumavark.png", {getContentSize().centre()});
    logo->setOpacity(0);
    logo->runAction(fadeIn(0.5f));
    scheduleOnce(&LogoScene::gameStart, 1);
}

void LogoScene::gameStart() {
    const auto& guidance = *GuidanceHelper::sharedGuidanceHelper();
    // SceneId::None as the previous scene means nothing is freed, as that happens after a battle
    // alone.
    Director::instance().replaceScene(
        guidance.checkFirstFightGuidance()
            ? LoadingScene::createWithSplash(SceneId::Main, SceneId::None)
            : LoadingScene::createWithSplash(SceneId::Battle, SceneId::None, guidance.getFirstFightData()));
}

} // namespace tilewander

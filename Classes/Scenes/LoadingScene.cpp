/*
 * Stands between two scenes, frees what the last fight used, loads what the next scene needs and
 * then replaces itself. Work starts a second after the entry transition has finished: resManage
 * frees first, then starts the interface load or the battle load. The two counters track progress,
 * and goToNextScene follows when they are full. Leaving clears the loading flag that the
 * constructor set, starts the music again if it is enabled, and posts the queued events.
 */
#include "Scenes/LoadingScene.h"

#include "Core/Event.h"
#include "Core/GameRecord.h"
#include "Core/Global.h"
#include "Core/MusicEngine.h"
#include "Core/UserData.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "Scenes/LoadingPictures.h"
#include "Scenes/MainScene.h"
#include "Scenes/MapScene.h"
#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace tilewander {
namespace {

/// One file a tick, so that the waiting picture keeps moving.
constexpr float loadInterval = 0.1f;

} // namespace

LoadingScene* LoadingScene::create(SceneId next, SceneId previous, GAME_DATAS data) {
    return make<LoadingScene>(next, previous, std::move(data), make<WaitingPicture>());
}

LoadingScene* LoadingScene::createWithSplash(SceneId next, SceneId previous, GAME_DATAS data) {
    UserData::getInstance()->readData();
    UserData::getInstance()->startSchedule();
    return make<LoadingScene>(next, previous, std::move(data), make<SplashPicture>());
}

LoadingScene* LoadingScene::travel(SceneId next, SceneId previous, GAME_DATAS data) {
    auto* scene = create(next, previous, std::move(data));
    Director::instance().replaceScene(scene, fadeDuration);
    return scene;
}

LoadingScene::LoadingScene(SceneId next, SceneId previous, GAME_DATAS data, Node* picture)
    : nextScene_(next), previousScene_(previous), gameData_(std::move(data)) {
    Global::toIns()->setIsLoading(true);
    if (GameRecord::sharedGame()->isMusicEnabled())
        MusicEngine::sharedEngine()->stopBackGroundMusic();
    addChild(picture);
}

void LoadingScene::addPostEvent(std::string_view name, int payload) {
    queuedEvents_.emplace(name, payload);
}

void LoadingScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    scheduleOnce(&LoadingScene::resManage, 1);
}

void LoadingScene::onExit() {
    Scene::onExit();
    Global::toIns()->setIsLoading(false);
    if (GameRecord::sharedGame()->isMusicEnabled())
        MusicEngine::sharedEngine()->playBackGroundMusic();
    MusicEngine::sharedEngine()->applyEffectsSetting();
    // The queue is emptied before the first post, so a listener that queues another event does not
    // change the map being walked. The loading flag is already off by now.
    for (const auto& [name, payload] : std::exchange(queuedEvents_, {}))
        Event::post(name, payload);
}

void LoadingScene::resManage() {
    deleteRes();
    loadRes();
}

void LoadingScene::deleteRes() {
    if (previousScene_ != SceneId::Battle)
        return;
    for (const auto sheet : battleSheets) {
        // The frames and the texture lie in two caches, so each sheet is removed from both.
        SpriteFrameCache::instance().removeSpriteFramesFromFile(Global::toIns()->rplistName(sheet));
        TextureCache::instance().removeTextureForKey(Global::toIns()->rimageName(sheet));
    }
    for (const auto& file : armaturesFreedAfterBattle())
        ArmatureCache::instance().removeFile(file);
}

void LoadingScene::loadRes() {
    if (nextScene_ == SceneId::Battle)
        loadBattle();
    else if (nextScene_ == SceneId::Map || nextScene_ == SceneId::Main)
        loadInterface();
}

void LoadingScene::loadInterface() {
    const auto imageNames = interfaceTextures();
    for (const auto& name : imageNames) {
        // The count is captured by value, since imageNames is gone by the time a late callback
        // runs. The last callback to arrive moves on, in whatever order the pictures come.
        TextureCache::instance().addImageAsync(name, this, [this, count = imageNames.size()](Texture*) {
            if (++sheetsLoaded_ == count)
                goToNextScene();
        });
    }
}

void LoadingScene::loadBattle() {
    armatureNames_ = battleArmatures(gameData_);
    // The two loaders run side by side, one file each per tick: 5 sheets and 20 armatures take 20
    // ticks, about 2 seconds.
    schedule(&LoadingScene::checkBattleLoaded, loadInterval);
    schedule(&LoadingScene::loadNextSheet, loadInterval);
    schedule(&LoadingScene::loadNextArmature, loadInterval);
}

void LoadingScene::checkBattleLoaded() {
    if (sheetsLoaded_ < battleSheets.size() || armaturesLoaded_ < armatureNames_.size())
        return;
    // Without this the check would pass again on a later tick during the fade and replace the
    // scene a second time.
    unscheduleAll();
    goToNextScene();
}

void LoadingScene::loadNextSheet() {
    // The counter is also the index of the next file; a loader that has finished idles until the
    // other is done.
    if (sheetsLoaded_ < battleSheets.size())
        SpriteFrameCache::instance().addSpriteFramesWithFile(
            Global::toIns()->rplistName(battleSheets[sheetsLoaded_++]));
}

void LoadingScene::loadNextArmature() {
    if (armaturesLoaded_ < armatureNames_.size())
        ArmatureCache::instance().addFile(armatureNames_[armaturesLoaded_++]);
}

void LoadingScene::goToNextScene() {
    Scene* next = nextScene_ == SceneId::Battle ? GameScene::scene(gameData_)
                  : nextScene_ == SceneId::Main ? MainScene::scene()
                                                : MapScene::scene();
    Director::instance().replaceScene(next, fadeDuration);
}

} // namespace tilewander

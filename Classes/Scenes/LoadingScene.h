#pragma once

#include "Core/GameDatas.h"
#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "engine/scene/Scene.h"

#include <map>

namespace tilewander {

/// The scene between any two others: it frees what a battle used, loads what comes next and fades into it.
class LoadingScene : public Scene {
public:
    static constexpr float fadeDuration = 1;

    /// `data` is the level to fight when `next` is the battle.
    static LoadingScene* create(SceneId next, SceneId previous, GAME_DATAS data = {});
    /// The form of the first start, under the game's title; it also reads the profile.
    static LoadingScene* createWithSplash(SceneId next, SceneId previous, GAME_DATAS data = {});
    /// Fades from the running scene into a new loading scene.
    static LoadingScene* travel(SceneId next, SceneId previous, GAME_DATAS data = {});

    LoadingScene(SceneId next, SceneId previous, GAME_DATAS data, Node* picture);

    const GAME_DATAS& getGameData() const { return gameData_; }
    /// Posts the notification once the next scene is in view. A name queued twice keeps its first payload.
    void addPostEvent(std::string_view name, int payload = 0);

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void resManage();
    void deleteRes();
    void loadRes();
    void loadInterface();
    void loadBattle();
    void checkBattleLoaded();
    void loadNextSheet();
    void loadNextArmature();
    void goToNextScene();

    SceneId nextScene_;
    SceneId previousScene_;
    GAME_DATAS gameData_;
    std::vector<std::string> armatureNames_;
    std::size_t sheetsLoaded_ = 0;
    std::size_t armaturesLoaded_ = 0;
    std::map<std::string, int> queuedEvents_;
};

} // namespace tilewander

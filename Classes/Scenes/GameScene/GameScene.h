#pragma once

#include "Core/GameDatas.h"
#include "Scenes/PageBase.h"
#include "engine/scene/Scene.h"

namespace tilewander {

/// The battle page.
class GameScene : public PageBase {
public:
    static Scene* scene(const GAME_DATAS& data);
};

} // namespace tilewander

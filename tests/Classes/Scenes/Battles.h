#pragma once

#include "Core/GameDatas.h"
#include "Core/Global.h"
#include "Rules/Ids.h"
#include "Scenes/GameScene/GameScene.h"
#include "Scenes/LoadingLists.h"
#include "config/PveConfig.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "playtest/Driver.h"

namespace tilewander {

/// The level's battle for the first pet, with the level's own map.
inline GAME_DATAS battleOfLevel(const PveConfig& record) {
    GAME_DATAS level{.levelId = record.id,
                     .background = record.map,
                     .vHeroIndex = {firstPetId},
                     .vMonsterIndex = record.monsters};
    level.mapData.readMap(record.id);
    return level;
}

/// Loads what the battle draws, as the loading scene would, and puts the battle on show.
inline GameScene* showBattle(playtest::Driver& game, const GAME_DATAS& level) {
    for (const auto sheet : battleSheets)
        SpriteFrameCache::instance().addSpriteFramesWithFile(Global::toIns()->rplistName(sheet));
    for (const std::string& file : battleArmatures(level))
        ArmatureCache::instance().addFile(file);
    return game.show(GameScene::create(level));
}

} // namespace tilewander

/*
 * Weighs the player's stamina against a level's price, then builds the fight's data, takes the
 * price and travels to the battle through the loading scene.
 */
#include "Scenes/LevelStart.h"

#include "Core/UserData.h"
#include "Scenes/LoadingScene.h"
#include "Widgets/Offers.h"
#include "config/PveConfig.h"

namespace tilewander {

bool checkStamina(Node& screen, int level) {
    if (UserData::getInstance()->getPower() >= rules::staminaCost(level))
        return true;
    offerStamina(screen);
    return false;
}

bool startLevel(int level, const std::vector<int>& team, SceneId from) {
    GAME_DATAS data;
    const auto* record = PveConfig::getByTag(level);
    if (data.mapData.readMap(level).isEmpty() || !record)
        return false;
    data.levelId = level;
    data.background = record->map;
    data.vHeroIndex = team;
    data.vMonsterIndex = record->monsters;

    auto& profile = *UserData::getInstance();
    // Relies on checkStamina having passed: a stamina of 30 at a price of 5 leaves 25.
    profile.setPower(profile.getPower() - rules::staminaCost(level));
    profile.setCurCustomTag(level);
    LoadingScene::travel(SceneId::Battle, from, std::move(data));
    return true;
}

} // namespace tilewander

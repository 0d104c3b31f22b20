#pragma once

#include "Core/ReadCandyMap.h"

#include <vector>

namespace tilewander {

/// The record of one level to fight, from whoever starts the battle to the battle scene.
struct GAME_DATAS {
    int levelId = 0;
    int background = 0;
    std::vector<int> vHeroIndex; ///< The battle team's pet ids, in slot order.
    std::vector<int> vMonsterIndex;
    ReadCandyMap mapData;
};

} // namespace tilewander

#pragma once

#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "engine/scene/Node.h"

#include <vector>

// Setting out for a level, from the map or again from a battle.
namespace tilewander {

/// Whether the player has the level's price in stamina. If not, `screen` offers more.
bool checkStamina(Node& screen, int level);

/// Charges the level's stamina and leaves the scene `from` for its fight. False when the level cannot be
/// read: that is logged, and nothing has changed.
bool startLevel(int level, const std::vector<int>& team, SceneId from);

} // namespace tilewander

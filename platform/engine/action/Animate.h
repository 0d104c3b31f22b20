#pragma once

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

/// Shows the frames on a sprite one after the other, and then stays on the last. Null frames are skipped.
ActionPtr animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

} // namespace engine

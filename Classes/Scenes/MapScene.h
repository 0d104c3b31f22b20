#pragma once

#include "Scenes/PageBase.h"
#include "engine/scene/Scene.h"

namespace tilewander {

/// The level map.
class MapScene : public PageBase {
public:
    static Scene* scene();
};

} // namespace tilewander

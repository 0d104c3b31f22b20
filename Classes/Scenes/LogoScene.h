#pragma once

#include "Core/Prelude.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

namespace tilewander {

/// The maker's logo, shown for the first second.
class LogoScene : public ColorLayer {
public:
    static Scene* scene();
    static LogoScene* create() { return make<LogoScene>(); }
    LogoScene();

private:
    void gameStart();
};

} // namespace tilewander

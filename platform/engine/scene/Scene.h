#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on screen.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene();
};

} // namespace engine

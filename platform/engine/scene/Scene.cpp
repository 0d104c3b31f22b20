/*
 * Makes a window-sized node whose position places its origin, with the centre as pivot.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    Node::setContentSize(Director::instance().getWinSize());
    Node::setAnchorPoint(centred);
    setIgnoreAnchorForPosition(true);
}

} // namespace engine

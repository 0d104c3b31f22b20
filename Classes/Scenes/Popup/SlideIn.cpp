/*
 * Builds a delayed, relative slide, so the caller must first place the node `offset` away from its
 * goal.
 */
#include "Scenes/Popup/SlideIn.h"

#include "engine/action/Actions.h"

namespace tilewander {
namespace {

constexpr float slideTime = 0.5f;

} // namespace

ActionPtr slideIn(float wait, Point offset) {
    return sequence(delay(wait), exponentialInOut(moveBy(slideTime, offset)));
}

} // namespace tilewander

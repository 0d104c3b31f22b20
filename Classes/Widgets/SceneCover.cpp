/*
 * Sets up a black layer twice the window's size, shifted by -100 both ways, with touches enabled
 * from the start.
 */
#include "Widgets/SceneCover.h"

#include "Core/Global.h"

namespace tilewander {

SceneCover::SceneCover(int touchPriority, int opacity)
    : ColorLayer({0, 0, 0}, Global::toIns()->getWinSize() * 2), NodeSelector(static_cast<Node&>(*this)) {
    setOpacity(opacity);
    setPosition({-100, -100});
    setTouchPriority(touchPriority);
    setActive(true);
}

} // namespace tilewander

#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

// Durations come first and are in seconds. Angles are degrees, clockwise.

ActionPtr moveTo(float duration, Point position);
/// Adds to whatever else moves the node meanwhile, as do the jumps and the curves.
ActionPtr moveBy(float duration, Point offset);
ActionPtr jumpTo(float duration, Point position, float height, int jumps);
ActionPtr jumpBy(float duration, Point offset, float height, int jumps);
ActionPtr bezierTo(float duration, Point control1, Point control2, Point end);
ActionPtr bezierBy(float duration, Point control1, Point control2, Point end);

ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
ActionPtr scaleBy(float duration, float factor);
ActionPtr scaleBy(float duration, float factorX, float factorY);
/// Turns the shorter way round.
ActionPtr rotateTo(float duration, float angle);
ActionPtr rotateBy(float duration, float angle);

/// From the node's present opacity.
ActionPtr fadeTo(float duration, int opacity);
/// From transparent to opaque, whatever the node's opacity was.
ActionPtr fadeIn(float duration);
/// From opaque to transparent, whatever the node's opacity was.
ActionPtr fadeOut(float duration);

ActionPtr delay(float duration);
/// Calls `apply` with the progress, 0 to 1, on every frame.
ActionPtr tween(float duration, std::function<void(Node&, float progress)> apply);

ActionPtr call(std::function<void()> callback);
ActionPtr callWithNode(std::function<void(Node&)> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Point position);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <std::same_as<ActionPtr>... Actions>
std::vector<ActionPtr> actionList(Actions... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

/// One after the other.
template <std::same_as<ActionPtr>... Actions>
ActionPtr sequence(Actions... steps) {
    return sequence(actionList(std::move(steps)...));
}

/// All at once; lasts as long as the longest.
template <std::same_as<ActionPtr>... Actions>
ActionPtr together(Actions... parts) {
    return together(actionList(std::move(parts)...));
}

/// Plays `action` along `curve`, which maps progress (0 to 1) to eased progress.
ActionPtr eased(ActionPtr action, std::function<float(float)> curve);
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);
ActionPtr sineIn(ActionPtr action);
ActionPtr sineOut(ActionPtr action);
ActionPtr sineInOut(ActionPtr action);
ActionPtr exponentialIn(ActionPtr action);
ActionPtr exponentialOut(ActionPtr action);
ActionPtr exponentialInOut(ActionPtr action);
ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
ActionPtr backInOut(ActionPtr action);
ActionPtr bounceIn(ActionPtr action);
ActionPtr bounceOut(ActionPtr action);
ActionPtr bounceInOut(ActionPtr action);
ActionPtr elasticIn(ActionPtr action, float period = 0.3f);
ActionPtr elasticOut(ActionPtr action, float period = 0.3f);
ActionPtr elasticInOut(ActionPtr action, float period = 0.3f);

} // namespace engine

#pragma once

#include <algorithm>

/// How the level map glides on after a drag. Speeds are design units a second.
namespace tilewander::rules {

/// A touch on a level's button that moved no further than this is a tap.
constexpr float mapTapDistance = 15;
constexpr float glideDeceleration = 1000;

constexpr float glideSpeedFromLand(float dragSpeed) {
    return dragSpeed >= 1000 ? 4000 : dragSpeed;
}

constexpr float glideSpeedFromLevel(float dragSpeed) {
    return dragSpeed < 500 ? 1500 : std::min(dragSpeed, 1000.f);
}

/// The way covered in the `dt` seconds that follow the glide's first `elapsed`.
constexpr float glideDistance(float startSpeed, float elapsed, float dt) {
    return (startSpeed - (elapsed + dt / 2) * glideDeceleration) * dt;
}

} // namespace tilewander::rules

#include "Scenes/Popup/SlideIn.h"

#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

namespace tilewander {
namespace {

constexpr float slideTime = 0.5f;

float exponentialInOut(float t) {
    if (t <= 0 || t >= 1)
        return std::clamp(t, 0.f, 1.f);
    const float u = 2 * t - 1;
    return u < 0 ? 0.5f * std::pow(2.f, 10 * u) : 0.5f * (2 - std::pow(2.f, -10 * u));
}

} // namespace

ActionPtr slideIn(float wait, Point offset) {
    return sequence(delay(wait), eased(moveBy(slideTime, offset), exponentialInOut));
}

} // namespace tilewander

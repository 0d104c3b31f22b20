/*
 * Builds the easing actions by pairing an action with a curve that maps progress to eased
 * progress, and leaves the playing to eased(). Most base curves are written in their slow-starting
 * "in" form, and outOf and inAndOutOf derive the other forms from it; the bounce is written as an
 * "out" curve and is turned round first. Curves may leave the range 0 to 1 on the way.
 */
#include "engine/action/Actions.h"

#include <cmath>

namespace engine {
namespace {

using Curve = std::function<float(float)>;

constexpr float pi = std::numbers::pi_v<float>;

/// The curve turned end for end.
Curve outOf(Curve in) {
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

Curve inAndOutOf(Curve in) {
    return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

// A swing that grows to full size at 1. The period is a share of the whole duration, so 0.3 makes
// a little over three swings, and it must not be zero.
Curve elastic(float period) {
    return [period](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period); };
}

float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

// Doubles with every tenth of the way. At 0 it is still about 0.001, which does not show because
// eased() skips the curve at the ends.
float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

Curve backBy(float overshoot) {
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

// Makes the curve dip to about -0.1 near t = 0.42 before it climbs to 1.
constexpr float tenPercentOvershoot = 1.70158f;
/// An in-and-out curve halves each end's reach; this overshoot keeps its dips at a tenth of the move as well.
constexpr float halvesOvershoot = tenPercentOvershoot * 1.525f;

/// A fall and three bounces, each a quarter as high as the one before.
float bouncing(float t) {
    // In these units the fall takes 1 and the bounces 1, 0.5 and 0.25, together 2.75.
    const float time = t * 2.75f;
    const auto arc = [time](float peakTime, float depth) {
        // A parabola that is lowest at peakTime, where it is `depth` short of the target, and
        // meets 1 at both ends of its bounce. The smallest of the four is the one in progress: at
        // time 1.5 it is the second, with 0.75.
        return (time - peakTime) * (time - peakTime) + 1 - depth;
    };
    return std::min({arc(0, 1), arc(1.5f, 1.f / 4), arc(2.25f, 1.f / 16), arc(2.625f, 1.f / 64)});
}

} // namespace

ActionPtr easeIn(ActionPtr action, float rate) {
    return eased(std::move(action), power(rate));
}

ActionPtr easeOut(ActionPtr action, float rate) {
    // The inverse of the "in" curve, not its mirror image: with rate 2, progress 0.25 gives 0.5,
    // where outOf would give 0.4375. The rate must not be zero.
    return eased(std::move(action), power(1 / rate));
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    return eased(std::move(action), inAndOutOf(power(rate)));
}

ActionPtr sineIn(ActionPtr action) {
    return eased(std::move(action), sine);
}

ActionPtr sineOut(ActionPtr action) {
    return eased(std::move(action), outOf(sine));
}

ActionPtr sineInOut(ActionPtr action) {
    return eased(std::move(action), inAndOutOf(sine));
}

ActionPtr exponentialIn(ActionPtr action) {
    return eased(std::move(action), exponential);
}

ActionPtr exponentialOut(ActionPtr action) {
    return eased(std::move(action), outOf(exponential));
}

ActionPtr exponentialInOut(ActionPtr action) {
    return eased(std::move(action), inAndOutOf(exponential));
}

ActionPtr backIn(ActionPtr action) {
    return eased(std::move(action), backBy(tenPercentOvershoot));
}

ActionPtr backOut(ActionPtr action) {
    return eased(std::move(action), outOf(backBy(tenPercentOvershoot)));
}

ActionPtr backInOut(ActionPtr action) {
    return eased(std::move(action), inAndOutOf(backBy(halvesOvershoot)));
}

ActionPtr bounceIn(ActionPtr action) {
    return eased(std::move(action), outOf(bouncing));
}

ActionPtr bounceInOut(ActionPtr action) {
    // inAndOutOf expects an "in" curve, so the bounce is turned round first.
    return eased(std::move(action), inAndOutOf(outOf(bouncing)));
}

ActionPtr bounceOut(ActionPtr action) {
    return eased(std::move(action), bouncing);
}

ActionPtr elasticIn(ActionPtr action, float period) {
    return eased(std::move(action), elastic(period));
}

ActionPtr elasticOut(ActionPtr action, float period) {
    return eased(std::move(action), outOf(elastic(period)));
}

ActionPtr elasticInOut(ActionPtr action, float period) {
    return eased(std::move(action), inAndOutOf(elastic(period)));
}

} // namespace engine

/*
 * Each particle draws its random values once, at birth, and from then on its looks follow from its
 * age. Drawing first carries the flight on from the age last reached to the present, then works
 * out size, turn, colour and fade, and hands the picture to the renderer. Positions are relative
 * to the emitter's centre.
 */
#include "engine/particle/Particle.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A long frame is flown in steps of at most this many seconds, so the path depends little on the
// frame rate: 0.05 s becomes 0.02, 0.02 and 0.01.
constexpr float longestStep = 1.f / 50;

float pick(std::minstd_rand& random, ParticleRecipe::Range range) {
    const float share = static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max());
    // With mean 10 and variance 4, a share of 0.25 gives 8.
    return range.mean + range.variance * (2 * share - 1);
}

Point heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Rises from 0 to 1 over `length`.
float ramp(float position, float length) {
    // A length of 0 goes straight to 1 and is never a divisor.
    return position < length ? position / length : 1;
}

Color colorAt(const ParticleRecipe& recipe, std::size_t index, float share) {
    // The two lists may differ in length, but neither may be empty: with 3 start and 2 end
    // colours, index 5 takes start colour 2 and end colour 1.
    const auto& start = recipe.startColors[index % recipe.startColors.size()];
    const auto& end = recipe.endColors[index % recipe.endColors.size()];
    const auto channel = [&](std::size_t i) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(start[i], end[i], share) * opaque));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

// The fields are drawn in the order of their declaration, so moving one in the header changes what
// a given seed produces, and the end size can fall back on the start size.
Particle::Particle(const ParticleRecipe& recipe, std::minstd_rand& random, double birth, Point origin)
    : birth_(birth), origin_(origin), life_(pick(random, recipe.life)),
      startSize_(pick(random, recipe.startSize)),
      endSize_(recipe.endSize ? pick(random, *recipe.endSize) : startSize_),
      rotation_(pick(random, recipe.rotation)), spin_(pick(random, recipe.spin)), colorIndex_(random()) {
    // One direction serves both the offset from the centre and the speed, so particles born on a
    // ring fly straight out from it.
    const Point direction = heading(radians(pick(random, recipe.angle)));
    position_ = {pick(random, {0, recipe.area.width / 2}), pick(random, {0, recipe.area.height / 2})};
    position_ += direction * pick(random, recipe.radius);
    velocity_ = direction * pick(random, recipe.speed);
}

void Particle::flyUntil(const ParticleRecipe& recipe, float age) {
    while (flown_ < age) {
        const float reached = std::min(age, flown_ + longestStep);
        const float dt = reached - std::exchange(flown_, reached);
        const float distance = position_.length();
        // At the very centre there is no outward direction, and a zero vector avoids dividing by
        // zero.
        const Point outwards = distance > 0 ? position_ / distance : Point{};
        const Point pull = recipe.gravity + outwards * recipe.radialAcceleration +
                           Point{-outwards.y, outwards.x} * recipe.tangentialAcceleration;
        // The exponential slows the particle without ever turning it round, however strong the
        // drag or long the step.
        velocity_ = (velocity_ + pull * dt) * std::exp(-recipe.drag * dt);
        position_ += velocity_ * dt;
    }
}

void Particle::draw(Renderer& renderer, const DrawState& state, const ParticleRecipe& recipe, double now) {
    const auto age = static_cast<float>(now - birth_);
    flyUntil(recipe, age);
    const float share = life_ > 0 ? std::clamp(age / life_, 0.f, 1.f) : 1;
    const Size natural = recipe.picture->getSize();
    // The size is a width, and the height keeps the picture's proportions: a 64 by 32 picture at
    // size 16 is drawn 16 by 8.
    const Size size = natural * (std::max(0.f, std::lerp(startSize_, endSize_, share)) / natural.width);
    const float flight = recipe.aligned ? std::atan2(velocity_.y, velocity_.x) : 0;
    // Rotation and spin are in degrees and are subtracted, so they turn against the sense in which
    // the flight angle grows.
    const Point along = heading(flight - radians(rotation_ + spin_ * age));
    const Affine placed{along.x, along.y, -along.y, along.x, position_.x, position_.y};
    const float fade = std::min(ramp(share, recipe.fadeIn), ramp(1 - share, recipe.fadeOut));
    renderer.drawFrame(*recipe.picture, Rect::around({}, size), state.transform * placed,
                       {colorAt(recipe, colorIndex_, share), state.opacity * fade,
                        recipe.additive ? BlendMode::Additive : BlendMode::Normal});
}

} // namespace engine

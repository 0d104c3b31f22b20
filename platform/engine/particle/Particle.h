#pragma once

#include "engine/particle/ParticleRecipe.h"

#include <random>

namespace engine {

class Renderer;
struct DrawState;

/// One particle, in its emitter's space. Its flight is worked out only when it is drawn.
class Particle {
public:
    /// `origin` is where in the world the emitter was at the birth.
    Particle(const ParticleRecipe& recipe, std::minstd_rand& random, double birth, Point origin);

    bool isAlive(double now) const { return now < birth_ + life_; }
    Point origin() const { return origin_; }
    void draw(Renderer& renderer, const DrawState& state, const ParticleRecipe& recipe, double now);

private:
    void flyUntil(const ParticleRecipe& recipe, float age);

    double birth_;
    Point origin_;
    float life_;
    float startSize_;
    float endSize_;
    float rotation_;
    float spin_;
    std::size_t colorIndex_;
    Point position_;
    Point velocity_;
    float flown_ = 0; ///< The age that the position and the velocity belong to.
};

} // namespace engine

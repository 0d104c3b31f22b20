/*
 * Each update moves the emitter's clock on, drops the dead particles and then adds those that fell
 * due, each with its own time and place of birth. Removing first makes room under the recipe's
 * count. Drawing passes the same clock to the particles, which catch up with it themselves.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/base/Chance.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {

ParticleSystem* ParticleSystem::create(std::string_view file) {
    // The constructor takes the recipe by value, so later changes to this system leave the shared
    // one alone.
    return make<ParticleSystem>(ParticleRecipe::named(file));
}

// One draw seeds a stream of its own, so that retouching an effect does not change a seeded game.
ParticleSystem::ParticleSystem(ParticleRecipe recipe)
    : recipe_(std::move(recipe)), random_(static_cast<std::uint_fast32_t>(chance::lrand48())) {}

// Sizes and speeds are fixed at birth, so this affects only particles born afterwards.
void ParticleSystem::scaleParticles(float factor) {
    recipe_.startSize = recipe_.startSize * factor;
    recipe_.speed = recipe_.speed * factor;
    if (recipe_.endSize)
        recipe_.endSize = *recipe_.endSize * factor;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    now_ += dt;
    std::erase_if(particles_, [this](const Particle& particle) { return !particle.isAlive(now_); });
    if (emitting_)
        emit(dt);
    else if (autoRemove_ && particles_.empty())
        removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const bool endless = recipe_.duration < 0;
    // The full count is spread over this period: 100 particles with a mean life of 2 s come 0.02 s
    // apart. For a burst the period is 0, so all are born at time 0 and the count ends the loop.
    const double period = endless ? recipe_.life.mean : std::min(recipe_.life.mean, recipe_.duration);
    const double until = endless ? now_ : std::min<double>(now_, recipe_.duration);
    const Point origin = convertToWorldSpace({});
    const Point travel = origin - std::exchange(lastOrigin_, origin).value_or(origin);
    // Births are spread over the frame's time and path, which keeps a fast emitter's trail even.
    nextBirth_ = std::max(nextBirth_, until - period);
    for (; nextBirth_ <= until && std::ssize(particles_) < recipe_.count;
         nextBirth_ += period / recipe_.count) {
        // This is how far back in the frame the birth lies, from 0 for now to 1 for its start:
        // halfway through a move of 10, the particle starts 5 behind.
        const float shareAgo = dt > 0 ? std::min(1.f, static_cast<float>(now_ - nextBirth_) / dt) : 0;
        particles_.emplace_back(recipe_, random_, nextBirth_, origin - travel * shareAgo);
    }
    // Births that found no room are dropped, or they would all come at once when places fell free.
    nextBirth_ = std::max(nextBirth_, until);
    emitting_ = recipe_.count > 0 && (endless || now_ < recipe_.duration);
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!recipe_.picture)
        return;
    const Point origin = convertToWorldSpace({});
    for (Particle& particle : particles_) {
        // A particle that does not follow is shifted back by the emitter's travel: born at x 100
        // with the emitter now at 130, it gets -30. The shift is applied outside the node's
        // transform, so the node's scale and turn leave it alone.
        const Point lag = recipe_.followsEmitter ? Point{} : particle.origin() - origin;
        particle.draw(renderer, {Affine{.tx = lag.x, .ty = lag.y} * state.transform, state.opacity}, recipe_,
                      now_);
    }
}

} // namespace engine

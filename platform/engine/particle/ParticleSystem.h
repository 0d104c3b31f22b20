#pragma once

#include "engine/particle/Particle.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter read from a property list. It starts as soon as it is on the running scene.
class ParticleSystem : public Node {
public:
    /// Never null: a missing file is a logged fault and gives a system that has finished.
    static ParticleSystem* create(std::string_view file);
    explicit ParticleSystem(ParticleRecipe recipe);

    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    /// How long it emits: 0 is one burst, and below 0 is for ever.
    void setDuration(float seconds) { recipe_.duration = seconds; }
    void setBlendAdditive(bool additive) { recipe_.additive = additive; }
    /// Emits no more; the particles under way live on.
    void stopSystem() { emitting_ = false; }
    /// Multiplies the start size, end size and speed, and their variances.
    void scaleParticles(float factor);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void emit(float dt);

    ParticleRecipe recipe_;
    std::minstd_rand random_;
    std::vector<Particle> particles_;
    double now_ = 0;
    double nextBirth_ = 0;
    std::optional<Point> lastOrigin_; ///< The emitter's place in the world at the previous update.
    bool emitting_ = true;
    bool autoRemove_ = false;
};

} // namespace engine

#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An emitter read from a property list. It starts as soon as it is on the running scene.
class ParticleSystem : public Node {
public:
    /// Never null: a missing file is a logged fault and gives a system that has finished.
    static ParticleSystem* create(std::string_view file);

    void setAutoRemoveOnFinish(bool remove);
    /// Emits no more; the particles under way live on.
    void stopSystem();
    void resetSystem();
    /// Multiplies the start size, end size and speed, and their variances.
    void scaleParticles(float factor);
};

} // namespace engine
